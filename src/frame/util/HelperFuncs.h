#pragma once

#include "engine/core/Geometry.h"

namespace kivo {

/// The rectangle, point and angle arithmetic of the camera and the polarity objects.
class HelperFuncs final {
public:
    /// Between a rectangle and its measure in fractions of a size.
    static Rect mmNormalizeRect(const Rect& rect, Size size);
    static Rect mmScaleRect(const Rect& rect, Size size);

    /// The point, clamped into the rectangle.
    static Point mmAdjustPointToRect(Point point, const Rect& rect);
    /// The origin of the rectangle after the least move that takes the point in.
    static Point mmAdjustRectToPoint(const Rect& rect, Point point);
    /// The share of the way that is covered in `elapsed` of `duration` seconds, as an offset.
    static Point mmMoveToWithinTime(Point from, Point to, float duration, float elapsed);

    static Point mmConvertTapToWorld(Point tap, const Rect& view, Size screen);
    static Point mmConvertWorldToScr(Point world, const Rect& view, Size screen);

    /// Adds or takes one turn, in radians, to get towards 0 to 2 pi.
    static float mmAngleWrap(float radians);
    /// Takes off all whole turns and keeps the sign.
    static float mmNormalizeAngle(float radians);
    /// The signed turn the shorter way round, in degrees.
    static float mmShortestAngleDir(float from, float to);

    /// Where the lines ab and cd cross: at `s` along cd and `t` along ab. False if they are parallel or points.
    static bool mmLineIntersect(Point a, Point b, Point c, Point d, float& s, float& t);
    static void mmDrawRectangle(const Rect& rect);
};

/// Makes a negative height positive; the origin and the width stay as they are.
Rect RectStandardize(Rect rect);

} // namespace kivo
