/*
 * Draws line figures as thin quads handed to the renderer. Corners go through the current
 * transform first and the width is added afterwards, in target pixels.
 */
#include "engine/render/Outlines.h"

#include "engine/render/Renderer.h"

namespace kivo {

namespace {

/// One pixel wide, whatever the scale.
void drawLine(Point from, Point to, Color4 color)
{
    Renderer& renderer = Renderer::shared();
    const Point start = renderer.transform().apply(from);
    const Point end = renderer.transform().apply(to);
    // Half a pixel to either side: a line from (0,0) to (10,0) covers y from -0.5 to 0.5.
    const Point side = (end - start).normalized().perpendicular() * 0.5f;
    renderer.drawQuad(
        {{{start - side, {}, color}, {end - side, {}, color}, {end + side, {}, color}, {start + side, {}, color}}},
        nullptr, BLEND_STRAIGHT_ALPHA);
}

} // namespace

void drawPolygon(std::span<const Point> corners, bool closed, Color4 color)
{
    for (std::size_t i = 1; i < corners.size(); ++i)
        drawLine(corners[i - 1], corners[i], color);
    // Two corners already have their one line, and closing would draw it again.
    if (closed && corners.size() > 2)
        drawLine(corners.back(), corners.front(), color);
}

void drawCircle(Point center, float radius, int segments, Color4 color)
{
    const auto corner = [&](int index) {
        // With 4 segments the corners lie a quarter turn apart, and index 4 comes round to the
        // start, which closes the ring.
        return center + Point::fromAngle(2 * PI * float(index) / float(segments)) * radius;
    };
    for (int i = 0; i < segments; ++i)
        drawLine(corner(i), corner(i + 1), color);
}

} // namespace kivo
