/*
 * Supplies the light effects that other drawings share: rim light, glowing lines, sparkles, bursts
 * and lightning. The larger ones build on the smaller: a burst is many sparkles, and a bolt is a
 * set of jagged lines with a glow. Random shapes come from seeded generators, so equal arguments
 * give the same shape again and an animation doesn't flicker.
 */
#include "art/Light.h"

#include "paint/Palette.h"

namespace kivo::content {

void fillRimLit(Canvas& canvas, const Path& shape, const Brush& body, const Rim& rim)
{
    canvas.fill(shape, body);

    const auto inside = canvas.scope();
    canvas.clip(shape);
    // The rim colour fills a layer of its own, and the shape moved by `reach` is erased from it,
    // leaving a band on the side the light comes from. Without the layer the erasing would eat
    // into the body. A reach of (-3.5, 10) is 10.6 long and softens the band by about 4.2.
    canvas.layer(1, [&] {
        canvas.paint(rim.color);
        canvas.blend(Blend::Erase);
        canvas.softFill(shape.moved(rim.reach), palette::black, rim.reach.length() * 0.4);
    });
}

void strokeGlowing(Canvas& canvas, const Path& line, Color color, double width)
{
    canvas.softStroke(line, color.faded(0.8), width * 2.6, width * 1.5);
    canvas.stroke(line, color.lighter(0.7), width);
}

Path twinkle(Point centre, double radius)
{
    Path path;
    path.moveTo(centre + polar(0, radius));
    // Each control point lies midway between two tips at only 0.06 of the radius, which pulls the
    // sides in almost to the centre.
    for (int tip = 1; tip <= 4; ++tip)
        path.quadTo(centre + polar((tip - 0.5) * pi / 2, radius * 0.06), centre + polar(tip * pi / 2, radius));
    return path.close();
}

void drawSparkle(Canvas& canvas, Point centre, double radius, Color color)
{
    canvas.glow(centre, radius * 1.8, color.faded(0.7));
    canvas.fill(twinkle(centre, radius), color.lighter(0.7));
}

void drawBurst(Canvas& canvas, double t, double reach, Color color, int count)
{
    // Lets a caller pass a clamped time before the burst is due.
    if (t <= 0)
        return;
    Random random(count);
    for (int i = 0; i < count; ++i) {
        const double angle = tau * (i + random.around(0.4)) / count;
        // Fast at first, then slowing: at `t` = 0.5 a sparkle has covered 0.875 of its way.
        const double distance = reach * random.between(0.35, 1) * (1 - std::pow(1 - t, 3));
        const double radius = reach * random.between(0.08, 0.17);
        const double life = 1 - smoothRamp(0.2, random.between(0.7, 1), t);
        const Point flight = polar(angle, distance);
        // The ring is flattened to 0.7 of its height and rises by up to a quarter of `reach`,
        // which is 9 for a reach of 36.
        drawSparkle(canvas, {flight.x, flight.y * 0.7 - reach * 0.25 * t * t}, radius * life, color.faded(life));
    }
}

Points jagged(Point from, Point to, Random& random)
{
    constexpr int halvings = 4;
    Points points{from, to};
    for (int pass = 0; pass < halvings; ++pass) {
        Points finer{from};
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point span = points[i] - points[i - 1];
            // The kink is a share of the span, so later passes add finer teeth although their
            // factor grows. Four passes turn one span into 16, with 17 points; both ends stay
            // exact.
            const double kink = random.around(0.1 + 0.07 * pass);
            finer.push_back(points[i - 1] + span / 2 + span.perpendicular() * kink);
            finer.push_back(points[i]);
        }
        points = std::move(finer);
    }
    return points;
}

void drawLightning(Canvas& canvas, Point from, Point to, Color color, double width, std::uint64_t seed)
{
    Random random(seed);
    const Points trunk = jagged(from, to, random);
    Path forks;
    // With 17 points this gives forks at 3, 6, 9 and 12, clear of both ends. Odd and even indices
    // turn to opposite sides.
    for (std::size_t i = 3; i + 4 < trunk.size(); i += 3) {
        const double turn = random.between(0.35, 0.7) * (i % 2 == 0 ? 1 : -1);
        const double length = (to - from).length() * random.between(0.14, 0.24);
        forks.add(Path::polyline(jagged(trunk[i], trunk[i] + polar((to - from).angle() + turn, length), random)));
    }
    strokeGlowing(canvas, forks, color, width * 0.4);
    strokeGlowing(canvas, Path::polyline(trunk), color, width);
}

} // namespace kivo::content
