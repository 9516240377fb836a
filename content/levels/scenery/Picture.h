#pragma once

#include "levels/kit/Region.h"
#include "paint/Canvas.h"

namespace kivo::content::levels {

/// A drawing too large for any canvas, kept as a list of marks so that any part of it can be painted on its own.
class Picture final {
public:
    /// Is told which part of the picture is wanted, and may leave out the rest.
    using Painter = std::function<void(Canvas&, Area wanted)>;

    void add(Area bounds, Painter painter);
    void fill(Path path, Brush brush);
    void fill(const Region& region, Brush brush);
    void stroke(Path path, Brush brush, double width);
    void glow(Point centre, double radius, Color color);

    /// Adds another picture with its origin at `origin`, enlarged by `size`.
    void place(Picture picture, Point origin = {}, double size = 1);
    /// Adds `shape`, with `surface` painted onto it and nowhere else.
    void coat(Picture shape, Picture surface);

    bool isEmpty() const { return m_marks.empty(); }
    bool touches(Area area) const;
    Area bounds() const;

    void paint(Canvas& canvas, Area wanted) const;
    /// The part `area` on a canvas of its own.
    Canvas render(Area area, double pixelsPerUnit) const;

private:
    struct Mark {
        Area bounds;
        Painter paint;
    };

    std::vector<Mark> m_marks;
};

/// From `low` at the height `bottom` to `high` at `top`.
inline Brush rising(double bottom, Color low, double top, Color high)
{
    return Brush::vertical(bottom, top, {{0, low}, {1, high}});
}

} // namespace kivo::content::levels
