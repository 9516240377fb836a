#pragma once

#include "paint/Canvas.h"
#include "paint/Random.h"

namespace kivo::content {

/// A thin band of light along the edges of a shape.
struct Rim {
    Color color;
    Point reach; ///< How far the light reaches into the shape, and in which direction.
};

/// The pack's way of giving a flat shape volume.
void fillRimLit(Canvas& canvas, const Path& shape, const Brush& body, const Rim& rim);

/// A line of light: a pale core in a haze of `color`.
void strokeGlowing(Canvas& canvas, const Path& line, Color color, double width);

/// A four-pointed twinkle with hollow sides.
Path twinkle(Point centre, double radius);

/// A twinkle in its own pool of light.
void drawSparkle(Canvas& canvas, Point centre, double radius, Color color);

/// Sparkles that fly out from the origin to `reach`, drift upwards and die as `t` runs from 0 to 1.
void drawBurst(Canvas& canvas, double t, double reach, Color color, int count);

/// The zigzag of a spark between two points.
Points jagged(Point from, Point to, Random& random);

/// A forked bolt.
void drawLightning(Canvas& canvas, Point from, Point to, Color color, double width, std::uint64_t seed);

} // namespace kivo::content
