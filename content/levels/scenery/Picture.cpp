/*
 * Records marks and replays them onto a canvas in the order in which they were added; nothing
 * turns into pixels before render(). Each mark has a painter and a box, and paint() skips the
 * marks whose boxes miss the wanted area, which saves work when one tile of a large picture is
 * rendered. place() and coat() take over whole pictures and make a single mark of them.
 */
#include "levels/scenery/Picture.h"

namespace kivo::content::levels {

// The box must enclose all that the painter draws, or the rest would be missing from tiles outside
// it.
void Picture::add(Area bounds, Painter painter)
{
    m_marks.push_back({bounds, std::move(painter)});
}

void Picture::fill(Path path, Brush brush)
{
    if (path.points().empty())
        return;
    // Taken first, as the path is moved away in the call below.
    const Area area = Area::of(path);
    add(area, [path = std::move(path), brush = std::move(brush)](Canvas& canvas, Area) { canvas.fill(path, brush); });
}

void Picture::fill(const Region& region, Brush brush)
{
    if (region.isEmpty())
        return;
    std::vector<std::pair<Area, Path>> rings;
    Path whole;
    for (const Points& ring : region.rings()) {
        rings.emplace_back(Area::of(ring), Path::polygon(ring));
        whole.add(rings.back().second);
    }
    // Rings keep their own boxes, so a tile traces just those it meets. They are filled in one
    // call, so that holes remain holes.
    add(Area::of(whole), [rings = std::move(rings), brush = std::move(brush)](Canvas& canvas, Area wanted) {
        Path near;
        for (const auto& [area, ring] : rings) {
            if (area.overlaps(wanted))
                near.add(ring);
        }
        canvas.fill(near, brush);
    });
}

void Picture::stroke(Path path, Brush brush, double width)
{
    if (path.points().empty())
        return;
    const Area area = Area::of(path).grown(width / 2);
    add(area, [path = std::move(path), brush = std::move(brush), width](Canvas& canvas, Area) {
        canvas.stroke(path, brush, width);
    });
}

void Picture::glow(Point centre, double radius, Color color)
{
    add(Area{centre.x, centre.y, centre.x, centre.y}.grown(radius),
        [=](Canvas& canvas, Area) { canvas.glow(centre, radius, color); });
}

void Picture::place(Picture picture, Point origin, double size)
{
    if (picture.isEmpty())
        return;
    const auto mapped = [](Area area, Point offset, double factor) {
        return Area{offset.x + area.left * factor, offset.y + area.bottom * factor, offset.x + area.right * factor,
                    offset.y + area.top * factor};
    };
    const Area area = mapped(picture.bounds(), origin, size);
    add(area, [=, picture = std::move(picture)](Canvas& canvas, Area wanted) {
        const Canvas::Scope placed = canvas.placed(origin, size);
        // The way back from the canvas to the picture: with an origin of 10 and a size of 2, 14
        // becomes 14 / 2 - 10 / 2 = 2. The size must not be zero.
        picture.paint(canvas, mapped(wanted, -origin / size, 1 / size));
    });
}

void Picture::coat(Picture shape, Picture surface)
{
    if (shape.isEmpty())
        return;
    const Area area = shape.bounds();
    add(area, [shape = std::move(shape), surface = std::move(surface)](Canvas& canvas, Area wanted) {
        if (!shape.touches(wanted))
            return;
        // Atop paints where the layer already has something. Without a layer of its own, the
        // surface would also colour what lies behind the shape.
        canvas.layer(1, [&] {
            shape.paint(canvas, wanted);
            canvas.blend(Blend::Atop);
            surface.paint(canvas, wanted);
        });
    });
}

bool Picture::touches(Area area) const
{
    // Compares boxes alone, so true does not promise any paint.
    return std::ranges::any_of(m_marks, [&](const Mark& mark) { return mark.bounds.overlaps(area); });
}

Area Picture::bounds() const
{
    // Starts from a real mark, as an empty area could stretch the bounds towards the origin.
    Area all = m_marks.empty() ? Area{} : m_marks.front().bounds;
    for (const auto& [area, painter] : m_marks) {
        all = {std::min(all.left, area.left), std::min(all.bottom, area.bottom), std::max(all.right, area.right),
               std::max(all.top, area.top)};
    }
    return all;
}

void Picture::paint(Canvas& canvas, Area wanted) const
{
    for (const Mark& mark : m_marks) {
        if (mark.bounds.overlaps(wanted))
            mark.paint(canvas, wanted);
    }
}

Canvas Picture::render(Area area, double pixelsPerUnit) const
{
    Canvas canvas(static_cast<int>(std::lround(area.width() * pixelsPerUnit)),
                  static_cast<int>(std::lround(area.height() * pixelsPerUnit)));
    {
        const Canvas::Scope upright = canvas.scope();
        // Turns y upwards and puts the top left corner at pixel 0, 0. At 8 pixels to a unit, with
        // left 10 and top 50, the point 12, 49 lands on 16, 8.
        canvas.scale(pixelsPerUnit, -pixelsPerUnit);
        canvas.translate({-area.left, -area.top});
        paint(canvas, area);
    }
    return canvas;
}

} // namespace kivo::content::levels
