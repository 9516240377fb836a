/*
 * Picks the magnet or coil that a launch is aimed at, by scanning the level's objects in
 * SpriteManager. Magnets are judged by distance and by angle to the aim, so a near miss still
 * counts; a coil must be crossed by the line of flight itself.
 */
#include "scene/input/LaunchTargets.h"

#include "frame/SpriteManager.h"
#include "leveldata/records/CoilData.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"

#include <limits>

namespace kivo {
namespace {

constexpr float NEVER = std::numeric_limits<float>::infinity();
constexpr float MAGNET_RANGE = 200;
/// Alignments are cosines of the angle to the aim.
constexpr float LEAST_ALIGNMENT = 0.7f;
/// The nearest magnet wins if it is hardly worse aligned than the best.
constexpr float ALIGNMENT_TOLERANCE = 0.045f;

struct Candidate {
    Magnet* magnet = nullptr;
    float distance = NEVER;
    float alignment = 0;
};

float distanceAlongRay(Point origin, Point direction, Point start, Point end)
{
    // Solves origin + distance * direction = start + share * (end - start). From (0, 0) along (1,
    // 0), the segment (5, -1) to (5, 3) gives distance 20 / 4 = 5 and share 1 / 4, a hit. A zero
    // denominator means parallel lines.
    const float denominator = direction.cross(end - start);
    if (denominator == 0)
        return NEVER;
    const float distance = (start - origin).cross(end - start) / denominator;
    const float share = (start - origin).cross(direction) / denominator;
    return distance > 0 && share >= 0 && share <= 1 ? distance : NEVER;
}

} // namespace

Magnet* findTargetMagnet(const Magnet& from, Point direction)
{
    Candidate nearest;
    Candidate bestAligned;
    for (Magnet* magnet : SpriteManager::sharedInstance()->all<Magnet>(MAGNETS_KEY)) {
        const Point offset = magnet->getPosition() - from.getPosition();
        const Candidate candidate{magnet, offset.length(), direction.dot(offset.normalized())};
        if (magnet == &from || candidate.distance > MAGNET_RANGE || candidate.alignment <= LEAST_ALIGNMENT)
            continue;
        if (candidate.distance < nearest.distance)
            nearest = candidate;
        if (candidate.alignment > bestAligned.alignment)
            bestAligned = candidate;
    }
    // With 0.96 for the nearest and 0.99 for the best aligned, the gap of 0.03 is tolerated and
    // the nearest wins; with 0.90 the gap is 0.09 and the best aligned wins. If no magnet
    // qualified, both are null.
    return bestAligned.alignment - nearest.alignment <= ALIGNMENT_TOLERANCE ? nearest.magnet : bestAligned.magnet;
}

Coil* findTargetCoil(Point from, Point direction)
{
    Coil* target = nullptr;
    float least = NEVER;
    for (Coil* coil : SpriteManager::sharedInstance()->all<Coil>(COILS_KEY)) {
        if (wholePolarity(coil->getCoilData()->getPolarity()) == 0)
            continue;
        for (int end = 1; end < coil->getPointCount(); ++end) {
            const float distance =
                distanceAlongRay(from, direction, coil->pointInLevel(end - 1), coil->pointInLevel(end));
            // A miss is infinite and so fails this test, which leaves the target null if nothing
            // is hit.
            if (distance < least) {
                least = distance;
                target = coil;
            }
        }
    }
    return target;
}

} // namespace kivo
