#pragma once

#include "paint/Color.h"

#include <vector>

namespace kivo::content {

/// What a shape is filled with: one colour or a gradient. A `Color` converts to it.
struct Brush {
    enum class Kind { Solid, Linear, Radial };

    struct Stop {
        double at = 0; ///< 0 at the start of the gradient, 1 at its end.
        Color color;
    };
    using Stops = std::vector<Stop>;

    Brush(Color color) : stops{{0, color}} {}

    static Brush linear(Point from, Point to, Stops stops) { return {Kind::Linear, from, to, 0, std::move(stops)}; }

    static Brush vertical(double top, double bottom, Stops stops)
    {
        return linear({0, top}, {0, bottom}, std::move(stops));
    }

    static Brush radial(Point centre, double radius, Stops stops)
    {
        return {Kind::Radial, centre, centre, radius, std::move(stops)};
    }

    /// A radial gradient that starts at `highlight`, somewhere inside the circle: it makes a disc look round.
    static Brush sphere(Point centre, double radius, Point highlight, Stops stops)
    {
        return {Kind::Radial, highlight, centre, radius, std::move(stops)};
    }

    Kind kind = Kind::Solid;
    Point from;
    Point to;
    double radius = 0;
    Stops stops;

private:
    Brush(Kind kind, Point from, Point to, double radius, Stops stops)
        : kind(kind), from(from), to(to), radius(radius), stops(std::move(stops))
    {
    }
};

} // namespace kivo::content
