#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>

namespace kivo::test {

/// The pilot's feel for how the hero flies when nothing steers or pulls it. In level units.
struct Flight {
    Point position;
    Point velocity;
    /// Only a cannon lets the hero exceed its top speed.
    bool fromCannon = false;

    void step();

    struct Arrival {
        float x = 0;
        float seconds = 0;
    };
    /// Where and when it comes down to this height; or its highest point, if it never gets that high.
    Arrival descentTo(float height) const;
};

/// Of the two arcs through a point, the flat one or the lob.
enum class Arc { Low, High };

/// The heading, in radians, whose flight passes through `target` without meeting a wall; the wanted arc if both do,
/// and the nearest miss if neither does.
float headingFor(Point target, Arc arc, const std::function<Flight(Point direction)>& takeOff);

} // namespace kivo::test
