/*
 * Does the arithmetic for fitting points and rectangles together, for converting between screen
 * and world, for wrapping angles and for crossing lines. The functions keep no state, and the
 * divisions by a size or view are unguarded, so those must not be zero.
 */
#include "frame/util/HelperFuncs.h"

#include "engine/render/Outlines.h"

#include <limits>

namespace kivo {
namespace {

constexpr float TURN = 6.2831855f;
constexpr float TURNS_PER_RADIAN = 0.15915494f;
constexpr float EPSILON = std::numeric_limits<float>::epsilon();

/// Unlike std::clamp it accepts limits that have crossed, as they do in a level smaller than the view.
float limited(float value, float low, float high)
{
    // With crossed limits the low one is tested first: for low 10 and high 5, a value of 7 gives
    // 10, and 12 gives 5.
    if (value < low)
        return low;
    return value > high ? high : value;
}

/// The start of a span after the least move that takes the value in.
float startIncluding(float value, float start, float length)
{
    if (value < start)
        return value;
    // A span from 0 of length 10 moves to 3 to take in 13, and stays put for 8.
    return value > start + length ? value - length : start;
}

float withinOneTurn(float degrees)
{
    // Takes off whole turns but keeps the fraction: 725.5 becomes 5.5. A negative rest is lifted
    // by a turn, so -90 becomes 270.
    const float rest = degrees - 360 * std::trunc(std::trunc(degrees) / 360);
    return rest < 0 ? rest + 360 : rest;
}

bool isNearlyZero(Point vector)
{
    return std::abs(vector.x) <= EPSILON && std::abs(vector.y) <= EPSILON;
}

} // namespace

Rect HelperFuncs::mmNormalizeRect(const Rect& rect, Size size)
{
    return {{rect.origin.x / size.width, rect.origin.y / size.height},
            {rect.size.width / size.width, rect.size.height / size.height}};
}

Rect HelperFuncs::mmScaleRect(const Rect& rect, Size size)
{
    return {size.at(rect.origin.x, rect.origin.y), {rect.size.width * size.width, rect.size.height * size.height}};
}

Point HelperFuncs::mmAdjustPointToRect(Point point, const Rect& rect)
{
    return {limited(point.x, rect.minX(), rect.maxX()), limited(point.y, rect.minY(), rect.maxY())};
}

Point HelperFuncs::mmAdjustRectToPoint(const Rect& rect, Point point)
{
    return {startIncluding(point.x, rect.minX(), rect.size.width),
            startIncluding(point.y, rect.minY(), rect.size.height)};
}

Point HelperFuncs::mmMoveToWithinTime(Point from, Point to, float duration, float elapsed)
{
    // The duration is tested first, so a zero one never divides and counts as arrived. From 0 to
    // 10 in 2 seconds, 0.5 seconds give 2.5.
    const bool arrived = duration <= 0 || elapsed / duration > 1;
    return (to - from) * (arrived ? 1 : elapsed / duration);
}

Point HelperFuncs::mmConvertTapToWorld(Point tap, const Rect& view, Size screen)
{
    return view.origin + Point{view.size.width * tap.x / screen.width, view.size.height * tap.y / screen.height};
}

Point HelperFuncs::mmConvertWorldToScr(Point world, const Rect& view, Size screen)
{
    const Point inView = world - view.origin;
    return {inView.x * screen.width / view.size.width, inView.y * screen.height / view.size.height};
}

float HelperFuncs::mmAngleWrap(float radians)
{
    // Moves by one turn at most: 7 becomes about 0.717, but 14 only about 7.717.
    if (radians > TURN)
        return radians - TURN;
    return radians < 0 ? radians + TURN : radians;
}

float HelperFuncs::mmNormalizeAngle(float radians)
{
    // For 14 radians two whole turns come off, leaving about 1.434; -7 leaves about -0.717.
    return radians - std::trunc(radians * TURNS_PER_RADIAN) * TURN;
}

float HelperFuncs::mmShortestAngleDir(float from, float to)
{
    // From 350 to 10 the difference is -340, which becomes 20. A half turn keeps its sign, since
    // neither test includes 180.
    const float turn = withinOneTurn(to) - withinOneTurn(from);
    if (turn > 180)
        return turn - 360;
    return turn < -180 ? turn + 360 : turn;
}

bool HelperFuncs::mmLineIntersect(Point a, Point b, Point c, Point d, float& s, float& t)
{
    const Point ab = b - a;
    const Point cd = d - c;
    const Point ac = c - a;
    const float cross = cd.cross(ab);
    // Leaves s and t untouched when there is no single crossing.
    if (isNearlyZero(ab) || isNearlyZero(cd) || std::abs(cross) < EPSILON)
        return false;

    // From ab * t = ac + cd * s; crossing both sides with ab removes t. For a (0,0), b (4,0), c
    // (1,-1), d (1,1), s is 0.5 and t is 0.25. Neither is limited to 0 to 1, so the crossing may
    // lie beyond the ends.
    s = ab.cross(ac) / cross;
    const Point crossing = ac + cd * s;
    // Divides by y only when ab is upright and has no usable x.
    t = std::abs(ab.x) > EPSILON ? crossing.x / ab.x : crossing.y / ab.y;
    return true;
}

void HelperFuncs::mmDrawRectangle(const Rect& rect)
{
    const Point corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    drawPolygon(corners, true, {255, 255, 255, OPAQUE});
}

Rect RectStandardize(Rect rect)
{
    rect.size.height = std::abs(rect.size.height);
    return rect;
}

} // namespace kivo
