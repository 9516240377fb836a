/*
 * Draws rows of silhouettes for the far background, one painter per band, with later bands over
 * earlier ones. A painter walks across the stage in random steps, and the band's motif adds shapes
 * to one picture and glowing parts to another. Haze is then laid over the shapes, and the lights
 * go on top. The randomness flows from the seed in the order of the calls, so an added or dropped
 * draw changes what follows it in the same band.
 */
#include "levels/scenery/Distance.h"

#include "levels/kit/Shapes.h"
#include "levels/scenery/Props.h"

namespace kivo::content::levels {
namespace {

class BandPainter final {
public:
    BandPainter(const Band& band, const Theme& theme, Area stage, std::uint64_t seed)
        : m_band(band),
          m_stage(stage),
          m_seed(seed),
          m_random(seed),
          m_tints{band.color.darker(0.04), band.color.lighter(0.02), mix(band.color, theme.sky.light, 0.22),
                  theme.plants.glow.faded(0.45), band.color}
    {
    }

    // Can be called just on a temporary, as it moves both pictures out and leaves nothing to paint
    // a second time.
    void paintOnto(Picture& picture) &&
    {
        drawMotif();
        Picture haze;
        // The haze has to be made while the shape is still here to give its bounds. It fills their
        // whole box, and coat() then keeps it to the painted parts. With a haze top of 20 it is
        // full at 6 and gone at 20.
        haze.fill(Path::polygon(m_shape.bounds().corners()),
                  rising(hazeTop() * 0.3, m_band.haze, hazeTop(), m_band.haze.faded(0)));
        picture.coat(std::move(m_shape), std::move(haze));
        picture.place(std::move(m_lights));
    }

private:
    void drawMotif()
    {
        using enum Band::Motif;
        // The size is a height for hills or mountains but a thickness for trunks, hence the
        // different ratios. Clouds have radii of 3 or more whatever the size, and a step of at
        // most 4 * 1.4 = 5.6 makes neighbours overlap from side to side.
        const double size = m_band.size;
        switch (m_band.motif) {
        case Hills: return hills();
        case Mountains: return repeat(size * 0.5, &BandPainter::mountain);
        case Dunes: return repeat(size * 1.1, &BandPainter::dune);
        case Mesas: return repeat(size * 0.85, &BandPainter::mesa);
        case Trunks: return repeat(size * 6.5, &BandPainter::trunk);
        case Cavern: return repeat(size * 2, &BandPainter::dripstone);
        case Spires: return repeat(size * 0.6, &BandPainter::spire);
        case Clouds: return repeat(4, &BandPainter::billow);
        case Islands: return repeat(size * 2.6, &BandPainter::island);
        case Verge: return repeat(size * 1.3, &BandPainter::tuft);
        case Boughs: return repeat(size * 1.1, &BandPainter::bough);
        }
    }

    /// The height at which the haze has cleared.
    double hazeTop() const
    {
        using enum Band::Motif;
        // For these three the size sets a width and says nothing of how high they reach.
        const bool fillsTheScreen = m_band.motif == Trunks || m_band.motif == Cavern || m_band.motif == Islands;
        return fillsTheScreen ? viewHeight * 0.8 : m_band.size;
    }

    void repeat(double spacing, void (BandPainter::*draw)(double x))
    {
        // The step comes after the drawing, from the same random numbers. The spacing must be
        // above zero, or x would never pass the right side.
        for (double x = m_stage.left; x <= m_stage.right; x += spacing * m_random.between(0.6, 1.4))
            (this->*draw)(x);
    }

    void scatter(double left, double right, const auto& heightAt)
    {
        // Hills and islands are the motifs that use the band's own props. With an empty list the
        // loop ends before the first pick. The feet go 0.2 into the ground, to be hidden by the
        // fill that the caller makes afterwards.
        const Scatter& props = m_band.scatter;
        for (double x = left; !props.props.empty() && x < right; x += props.spacing * m_random.between(0.3, 1.7))
            plant(pick(props, {x, heightAt(x) - 0.2}, m_random), m_tints, m_random, m_shape, m_lights);
    }

    /// Fills from a skyline down to the bottom of the stage.
    void fillUnder(Points skyline, const Brush& brush)
    {
        // The skyline needs at least one point, and is a copy, so the caller can still stroke its
        // own along the top.
        skyline.insert(skyline.end(), {{skyline.back().x, -1}, {skyline.front().x, -1}});
        m_shape.fill(Path::polygon(skyline), brush);
    }

    Points jagged(Point from, Point to, double depth)
    {
        // Asks for about one point every 2 units: 7 for a length of 10, and still 2 for no length
        // at all. The end points stay where they are, so that edges made apart from each other
        // meet.
        Points edge = line(from, to, static_cast<int>((to - from).length() / 2) + 2);
        for (std::size_t i = 1; i + 1 < edge.size(); ++i)
            edge[i] = edge[i] + m_random.inDisc(depth);
        return edge;
    }

    void hills()
    {
        // Depends on x and the seed alone and takes nothing from m_random, so the props and the
        // skyline get the same ground.
        const auto heightAt = [&](double x) { return m_band.size + 4.5 * fractalNoise({x / 34, 0.5}, 2, m_seed); };
        scatter(m_stage.left, m_stage.right, heightAt);
        Points skyline;
        for (double x = m_stage.left - 1; x < m_stage.right + 2; ++x)
            skyline.push_back({x, heightAt(x)});
        fillUnder(skyline, m_band.color);
        m_shape.stroke(Path::polyline(skyline), m_tints.lit, 0.22);
    }

    void mountain(double x)
    {
        const Point peak{x, m_band.size * m_random.between(0.72, 1.06)};
        const double reach = peak.y * m_random.between(1.05, 1.4);
        // Made once and used for both the body and the lit face, as a second call would give a
        // different edge.
        const Points sunnySide = jagged(peak, {x + reach, -1}, 0.65);
        fillUnder(join({jagged({x - reach, -1}, peak, 0.65), sunnySide}), m_band.color);
        const Points ridge = jagged({x + reach * 0.2, -1}, peak, 1.1);
        m_shape.fill(Path::polygon(join({ridge, sunnySide})),
                     rising(peak.y * 0.5, m_tints.lit.faded(0.4), peak.y, m_tints.lit.lighter(0.25)));
    }

    void dune(double x)
    {
        const Point crest{x, m_band.size * m_random.between(0.82, 1.05)};
        const double foot = m_band.size * 0.5;
        const Path lee =
            Path().moveTo(crest).curveTo({x + 8, crest.y - 1}, {x + 16, foot + 2}, {x + 40, foot}).lineTo({x + 40, -1});
        m_shape.fill(
            Path(lee).lineTo({x - 34, -1}).lineTo({x - 34, foot}).curveTo({x - 16, foot + 1}, {x - 7, crest.y}, crest),
            m_band.color);
        m_shape.fill(Path(lee).lineTo({x + 14, -1}).curveTo({x - 14, foot * 0.8}, {x + 9, foot * 1.3}, crest),
                     m_tints.lit);
    }

    void mesa(double x)
    {
        const double top = m_band.size * m_random.between(0.7, 1.1);
        const double half = m_random.between(1.5, 8);
        const double scree = top * m_random.between(0.55, 0.7);
        // Lists its points from the top outwards, with -1 for left and 1 for right. The left one
        // has to be reversed before the two can join into one skyline.
        const auto flank = [&](double side) {
            return join({jagged({x + side * half, top}, {x + side * (half + 1.4), scree}, 0.5),
                         smooth({{x + side * (half + 2.5), scree - 0.6},
                                 {x + side * (half + 8), scree * 0.68},
                                 {x + side * (half + 26), scree * 0.4}})});
        };
        Points skyline = flank(-1);
        std::ranges::reverse(skyline);
        const Points sunnySide = flank(1);
        fillUnder(join({skyline, sunnySide}), m_band.color);
        m_shape.fill(
            Path::polygon(join({jagged({x + half * 0.7, scree * 0.3}, {x + half * 0.45, top}, 0.6), sunnySide})),
            m_tints.lit.faded(0.7));
        for (double y = top - 1; y > scree; y -= m_random.between(1.2, 2.8))
            m_shape.stroke(Path::line({x - half + 0.4, y}, {x + half - 0.4, y - 0.15}),
                           m_band.color.darker(0.2).faded(0.25), 0.35);
    }

    void trunk(double x)
    {
        const double width = m_band.size * m_random.between(0.6, 1.2);
        const double top = m_stage.top;
        // Begins and ends 2 beyond the stage, so neither cut end shows. The header promises a
        // limit of 12 to the sides, so weigh this sway, the branches and the foliage together
        // before making one larger.
        const Points spine{{x, -2},
                           {x + m_random.around(1.2), top * 0.35},
                           {x + m_random.around(1.8), top * 0.7},
                           {x + m_random.around(2), top + 2}};
        const Path stem = Path::taper(spine, width * 1.3, width * 0.65);
        m_shape.fill(stem.moved({width * 0.09, 0}), m_tints.lit);
        m_shape.fill(stem, m_band.color);

        double side = m_random.chance(0.5) ? 1 : -1;
        // Branches change sides as they climb. The ranges allow from two (0.7 and 0.84) to six
        // (0.58 and steps of 0.07).
        for (double t = m_random.between(0.58, 0.7); t < 0.95; t += m_random.between(0.07, 0.14), side = -side) {
            const Point base = alongSpline(spine, t);
            const Point tip = base + Point{side * m_random.between(3, 5.5), m_random.between(3, 5)};
            m_shape.fill(Path::taper({base, mix(base, tip, 0.6) - Point{0, 0.8}, tip}, width * 0.4, width * 0.12),
                         m_band.color);
            addFoliage(m_shape, tip, m_random.between(2.6, 3.8), m_tints, m_random);
        }
        addFoliage(m_shape, {x, top - 1}, 8, m_tints, m_random);
    }

    /// A stalagmite under a stalactite; now and then they have met.
    void dripstone(double x)
    {
        const double top = m_stage.top;
        const double half = m_band.size * m_random.between(0.7, 1.3);
        const bool haveMet = m_random.chance(0.25);
        const auto cone = [&](double base, double tip, double neck) {
            const double waist = mix(base, tip, 0.25);
            const Path shape =
                Path()
                    .moveTo({x - half * 2, base})
                    .curveTo({x - half * 0.5, waist}, {x - half * 0.3, mix(base, tip, 0.6)}, {x - neck, tip})
                    .lineTo({x + neck, tip})
                    .curveTo({x + half * 0.3, mix(base, tip, 0.6)}, {x + half * 0.5, waist}, {x + half * 2, base});
            // The bend follows from the position and the seed, so two tips that meet are shifted
            // alike and stay joined.
            return shape.mapped([&](Point p) { return p + Point{noise(p * 0.15, m_seed) * 0.9, 0}; });
        };
        const double waist = top * m_random.between(0.4, 0.6);
        const double neck = haveMet ? half * 0.22 : 0.06;
        // Taken off both tips: a waist of 30 and a gap of 10 leave an opening from 20 to 40.
        const double gap = haveMet ? 0 : m_random.between(6, 17);
        const Path pair = cone(-1, waist - gap, neck).add(cone(top + 1, waist + gap, neck));
        m_shape.fill(pair.moved({0.25, 0}), m_tints.lit);
        m_shape.fill(pair, m_band.color);
    }

    void spire(double x)
    {
        const double top = m_band.size * m_random.between(0.6, 1);
        const double half = m_band.size * m_random.between(0.045, 0.075);
        const double eave = half * 1.35;
        Points skyline{{x - half * 1.5, 0}, {x - half, top - 3}, {x - eave, top - 2}, {x - eave, top}};
        if (m_random.chance(0.6)) {
            skyline.insert(
                skyline.end(),
                {{x - half * 0.45, top + half * 1.6}, {x, top + half * 4.5}, {x + half * 0.45, top + half * 1.6}});
        } else {
            // Two notches, each 0.4 of the eave wide, at -0.6 and 0.2 leave three teeth of 0.4
            // between -1 and 1.
            for (const double at : {-0.6, 0.2}) {
                const double left = x + eave * at;
                const double right = left + eave * 0.4;
                skyline.insert(skyline.end(), {{left, top}, {left, top - 0.8}, {right, top - 0.8}, {right, top}});
            }
        }
        skyline.insert(skyline.end(), {{x + eave, top}, {x + eave, top - 2}, {x + half, top - 3}, {x + half * 1.5, 0}});
        fillUnder(skyline, Brush::linear({x, 0}, {x + eave, 0}, {{0.2, m_band.color}, {1, m_tints.lit}}));

        // For a top of 30 this gives windows at 25 and 20.5; a tower of 11 or less has none. They
        // go into the lights so that the haze does not cover them.
        for (double y = top - 5; y > top * 0.55; y -= 4.5) {
            const Point window{x + m_random.around(half * 0.4), y};
            m_lights.glow(window, 1.6, m_tints.glow.faded(0.5));
            m_lights.fill(Path::roundedRectangle({window.x - 0.2, y - 0.5, 0.4, 1}, 0.2), m_tints.glow);
        }
    }

    void billow(double x)
    {
        const double radius = m_random.between(3, 5.5);
        // Taking the radius off puts the top of the circle at the same height for small and large
        // clouds, apart from the noise.
        const Point centre{x, m_band.size - radius + 4 * noise({x / 22, 0.5}, m_seed)};
        m_shape.fill(Path::circle(centre + Point{0.15, 0.25}, radius), m_tints.lit);
        m_shape.fill(Path::circle(centre, radius), m_band.color);
        fillUnder({centre - Point{6, 2}, centre, centre + Point{6, -2}}, m_band.color);
    }

    void island(double x)
    {
        const double half = m_band.size * m_random.between(0.35, 0.8);
        // Needs a stage higher than 23 for the range to be in order.
        const double top = m_random.between(14, m_stage.top - 9);
        const Point keel{x + m_random.around(half * 0.3), top - half * m_random.between(1.1, 1.7)};
        scatter(x - half * 0.6, x + half * 0.8, [&](double) { return top; });
        const Points sunnySide = jagged({x + half, top}, keel, half * 0.13);
        m_shape.fill(Path::polygon(join({sunnySide, jagged(keel, {x - half, top}, half * 0.13)})), m_band.color);
        m_shape.fill(Path::polygon(join({sunnySide, {{x + half * 0.3, top}}})), m_tints.lit);
    }

    void tuft(double x)
    {
        plant(pick({{Prop::Fern, Prop::Fern, Prop::Reeds}, m_band.size}, {x, 0}, m_random), m_tints, m_random, m_shape,
              m_lights);
    }

    void bough(double x)
    {
        const Point centre{x, m_stage.top - m_random.between(0, 2)};
        for (int i = 0; i < 2; ++i)
            plant(pick({{Prop::Vine}, m_band.size}, centre + Point{m_random.around(4), 0}, m_random), m_tints, m_random,
                  m_shape, m_lights);
        addFoliage(m_shape, centre, m_random.between(4.5, 6.5), m_tints, m_random);
    }

    // A reference, so the band must outlive the painter.
    const Band& m_band;
    Area m_stage;
    std::uint64_t m_seed;
    Random m_random;
    Tints m_tints;
    Picture m_shape;
    Picture m_lights;
};

} // namespace

Picture paintBands(const std::vector<Band>& bands, const Theme& theme, Area stage, std::uint64_t seed)
{
    Picture picture;
    // Sixteen numbers per seed: seed 3 gives 48 to 63 before it runs into those of seed 4. A band
    // added at the end leaves the look of the others as it was.
    for (std::size_t index = 0; index < bands.size(); ++index)
        BandPainter(bands[index], theme, stage, seed * 16 + index).paintOnto(picture);
    return picture;
}

} // namespace kivo::content::levels
