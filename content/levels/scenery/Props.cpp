/*
 * Draws the props of a level from simple paths and gradients, with dice for their shapes. plant()
 * makes a Sketch, whose draw() picks the method for the prop, and places the two pictures it
 * yields at the prop's point, enlarged by its height. What shines goes into the second picture, so
 * that it can be laid over the first or put in a layer of its own. Standing props rise from the
 * origin, while roots, vines, icicles and chains hang below it. The random source is the caller's,
 * so adding or reordering a draw changes whatever is drawn after it.
 */
#include "levels/scenery/Props.h"

#include "levels/kit/Shapes.h"
#include "paint/Palette.h"

namespace kivo::content::levels {
namespace {

/// Draws one prop, one unit high, with its foot at the origin.
class Sketch final {
public:
    Sketch(const Tints& tints, Random& random) : m_tints(tints), m_random(random) {}

    Picture picture;
    Picture lights;

    // A prop without a case here leaves both pictures empty.
    void draw(Prop prop)
    {
        switch (prop) {
        case Prop::Tree: return tree();
        case Prop::Pine: return pine();
        // Four levels of forks make 1 + 2 + 4 + 8 + 16 = 31 pieces; one level more would double
        // that.
        case Prop::DeadTree: return limb({0, -0.05}, pi / 2 + m_random.around(0.12), 0.4, 0.075, 4);
        case Prop::Bush: return bush();
        case Prop::Fern: return fern();
        case Prop::Reeds: return reeds();
        case Prop::Blossoms: return blossoms();
        case Prop::Mushroom: return mushrooms();
        case Prop::Crystal: return crystals();
        case Prop::Boulder: return boulders();
        case Prop::Cactus: return cactus();
        case Prop::Column: return column();
        case Prop::Lantern: return lantern();
        case Prop::SignLeft: return sign(pi);
        case Prop::SignRight: return sign(0);
        case Prop::SignUp: return sign(pi / 2);
        case Prop::Roots: return roots();
        case Prop::Vine: return vine();
        case Prop::Icicles: return icicles();
        case Prop::Chain: return chain();
        }
    }

private:
    /// A shape with a thin edge of light on its upper right.
    void rimmed(const Path& shape, const Brush& brush, double rim = 0.012)
    {
        // The lit copy goes down first, so that the shape covers all of it but a sliver. In the
        // other order the light would hide the shape.
        picture.fill(shape.moved({rim * 0.8, rim}), m_tints.lit);
        picture.fill(shape, brush);
    }

    // The heights are those of the picture, not of the shape that is filled.
    Brush upwards(double bottom, double top) const { return rising(bottom, m_tints.shade, top, m_tints.body); }

    void bulb(Point at, double radius)
    {
        // A bulb of radius 0.04 glows out to 0.24.
        lights.glow(at, radius * 6, m_tints.glow.faded(0.4));
        lights.fill(Path::circle(at, radius), m_tints.glow.lighter(0.4));
    }

    void tree()
    {
        // The fork and the crowns move by the same lean, so the foliage stays over its branches.
        const double lean = m_random.around(0.07);
        const Point fork{lean, 0.36};
        picture.fill(Path::polygon({{-0.11, -0.04}, {-0.045, 0.03}, {0, 0.2}, {0.045, 0.03}, {0.11, -0.04}}),
                     m_tints.shade);
        rimmed(Path::taper({{0, -0.03}, {-lean * 0.4, 0.18}, fork, {lean * 0.5, 0.7}}, 0.075, 0.025), m_tints.shade,
               0.005);

        Points crowns{{0, 0.84}, {-0.17, 0.76}, {0.18, 0.75}, {-0.29, 0.6}, {0.3, 0.58}, {0.02, 0.66}};
        // The crowns are changed in place, for the foliage below to use. It has a loop of its own
        // so that no branch is drawn over leaves.
        for (Point& crown : crowns) {
            crown = crown + Point{lean, 0} + m_random.inDisc(0.045);
            // The middle of the branch hangs 0.035 under the straight line, which gives it a sag.
            picture.fill(Path::taper({fork, mix(fork, crown, 0.55) + Point{0, -0.035}, crown}, 0.034, 0.012),
                         m_tints.shade);
        }
        for (const Point crown : crowns)
            addFoliage(picture, crown, m_random.between(0.14, 0.18), m_tints, m_random);
    }

    void pine()
    {
        constexpr int tiers = 7;
        picture.fill(Path::polygon({{-0.025, -0.08}, {0, 0.6}, {0.025, -0.08}}), m_tints.shade);
        // From the ground up, so that a tier overlaps the one below it.
        for (int tier = 0; tier < tiers; ++tier) {
            // Hems run from 0.12 to 0.83. The 1.0 keeps the division from being one of integers,
            // which would give 0 for all tiers but the last.
            const double hem = mix(0.12, 0.83, tier / (tiers - 1.0));
            const double reach = (1.06 - hem) * m_random.between(0.24, 0.29);
            // The top tier would end at 0.83 + 0.27 = 1.1, so it is cut to the one unit that a
            // prop may be high.
            const Point peak{0, std::min(1.0, hem + 0.27)};
            Path skirt = Path().moveTo({-reach, hem}).quadTo({-reach * 0.3, hem + 0.07}, peak);
            skirt.quadTo({reach * 0.3, hem + 0.07}, {reach, hem});
            // Seven points lead back from right to left, from 0.75 to -0.75 of the reach, odd ones
            // raised and even ones lowered, for a ragged hem.
            for (int tooth = 1; tooth < 8; ++tooth)
                skirt.lineTo({reach * (1 - tooth / 4.0), hem + (tooth % 2 == 1 ? 0.012 : -0.025)});
            rimmed(skirt.close(), upwards(hem - 0.02, hem + 0.14));
        }
    }

    // Draws one piece and then calls itself for the two that grow from its tip, with `forks`
    // counting down to end it.
    void limb(Point base, double angle, double length, double width, int forks)
    {
        const Point tip = base + polar(angle, length);
        const Point knee = mix(base, tip, 0.5) + m_random.inDisc(length * 0.12);
        // A piece ends at 0.58 of its width, which is what its branches start with, so the joints
        // show no step.
        picture.fill(Path::taper({base, knee, tip}, width, width * 0.58), m_tints.shade);
        if (forks == 0)
            return;
        // One branch turns to either side by at least 0.2 radians, so that the two never lie on
        // each other.
        for (const double side : {-1, 1}) {
            const double turn = side * m_random.between(0.2, 0.75);
            limb(tip, angle + turn, length * m_random.between(0.55, 0.76), width * 0.58, forks - 1);
        }
    }

    void bush()
    {
        // The two lower masses come last and stand in front of the middle one.
        for (const Point centre : Points{{0, 0.26}, {-0.36, 0.1}, {0.38, 0.08}})
            addFoliage(picture, centre, m_random.between(0.3, 0.42), m_tints, m_random);
    }

    void fern()
    {
        // From the most upright frond to the widest, changing sides, so that the low ones end up
        // in front.
        for (const double spread : {-0.1, 0.3, -0.5, 0.7, -0.85}) {
            // The wider a frond spreads, the lower it stays: at -0.85 the factor is 0.5325, for a
            // height between 0.37 and 0.51.
            const double height = (1 - 0.55 * std::abs(spread)) * m_random.between(0.7, 0.95);
            const Points spine{
                {0, -0.05}, {spread * 0.25, height * 0.6}, {spread * 0.6, height}, {spread * 0.9, height * 0.96}};
            Path frond = Path::taper(spine, 0.025, 0.008);
            // The last t is 0.91, so the look ahead by 0.02 for the heading stays below 1.
            for (double t = 0.16; t < 0.97; t += 0.075) {
                const Point at = alongSpline(spine, t);
                const double heading = (alongSpline(spine, t + 0.02) - at).angle();
                // Leaflets stand one radian off the spine and shrink towards its tip, from 0.188
                // long to 0.038.
                for (const double side : {-1.0, 1.0})
                    frond.add(Path::leaf(at, at + polar(heading + side, 0.2 * (1.1 - t)), 0.05));
            }
            picture.fill(frond, rising(0, m_tints.shade, height, mix(m_tints.body, m_tints.lit, 0.45)));
        }
    }

    void reeds()
    {
        for (int i = 0; i < 8; ++i) {
            const Point base{m_random.around(0.15), -0.08};
            // Tips lie 2.2 times as far out as their bases, before the shake, so the blades fan
            // out.
            const Point tip{base.x * 2.2 + m_random.around(0.12), m_random.between(0.45, 1)};
            picture.fill(Path::leaf(base, tip, 0.04, base.x * 0.6),
                         rising(0, m_tints.shade, 1, mix(m_tints.body, m_tints.lit, 0.6)));
            // Blades 0 and 4 carry a head over the last 16% of their length.
            if (i % 4 == 0)
                rimmed(Path::taper({mix(base, tip, 0.84), tip}, 0.055, 0.045), m_tints.body);
        }
    }

    void blossoms()
    {
        for (const double side : {-0.3, 0.02, 0.32}) {
            // The stems start at 0.4 of their final spread, close together, and part on the way
            // up.
            const Point base{side * 0.4, -0.05};
            const Point head{side + m_random.around(0.08), m_random.between(0.35, 0.75)};
            picture.stroke(Path::spline({base, {base.x, head.y / 2}, head}), m_tints.body, 0.03);
            picture.fill(Path::leaf(base, base + Point{side + 0.1, 0.3}, 0.09), m_tints.body);
            Path petals;
            // Neighbouring petals are 0.068 apart and 0.08 wide, so they overlap. The gap they
            // leave around the middle is covered by the white disc, which therefore comes last.
            for (const Point petal : ring(head, 0.058, 5))
                petals.add(Path::circle(petal, 0.04));
            lights.glow(head, 0.36, m_tints.glow.faded(0.35));
            lights.fill(petals, m_tints.glow);
            lights.fill(Path::circle(head, 0.03), palette::white);
        }
    }

    void mushrooms()
    {
        // The cap rises about 0.64 of its radius over the neck: 0.78 + 0.64 * 0.34 is just under
        // one unit.
        mushroom({m_random.around(0.12), 0.78}, 0.34);
        mushroom({m_random.chance(0.5) ? 0.34 : -0.34, m_random.between(0.25, 0.4)}, 0.17);
    }

    // `neck` is where stalk and cap meet. The foot stands at half its x, so the stalk leans
    // outwards.
    void mushroom(Point neck, double radius)
    {
        const Points stalk{{neck.x * 0.5, -0.06}, {neck.x * 0.55, neck.y / 2}, neck};
        picture.fill(Path::taper(stalk, radius * 0.36, radius * 0.2),
                     rising(0, m_tints.shade, neck.y, mix(m_tints.body, m_tints.lit, 0.5)));

        // The cap's parts are drawn with radius 1 around the origin. Moving must come last, since
        // the turn is about the origin; it tips the cap the way the stalk leans.
        const auto onNeck = [&](const Path& path) { return path.scaled(radius).rotated(-neck.x * 0.7).moved(neck); };
        const Path cap = Path().moveTo({-1, 0}).curveTo({-0.85, 0.85}, {0.85, 0.85}, {1, 0}).quadTo({0, 0.14}, {-1, 0});
        // The underside goes first, and the cap then hides its upper half.
        picture.fill(onNeck(Path::ellipse({}, 0.97, 0.17)), m_tints.lit);
        rimmed(onNeck(cap), upwards(neck.y - radius * 0.3, neck.y + radius * 0.5));

        Path spots;
        for (const Point spot : Points{{-0.55, 0.26}, {-0.15, 0.46}, {0.2, 0.25}, {0.5, 0.36}})
            spots.add(Path::ellipse(spot + m_random.inDisc(0.05), 0.1, 0.065));
        lights.glow(neck, radius * 1.8, m_tints.glow.faded(0.25));
        lights.fill(onNeck(spots), m_tints.glow.faded(0.85));
        // This line dips to -0.16, just inside the underside's lower edge at -0.17. Its width is
        // multiplied by the radius here because onNeck() scales the path alone.
        lights.stroke(onNeck(Path().moveTo({-0.95, -0.02}).quadTo({0, -0.3}, {0.95, -0.02})), m_tints.glow.faded(0.7),
                      radius * 0.06);
    }

    void crystals()
    {
        lights.glow({0, 0.35}, 0.85, m_tints.glow.faded(0.25));
        // Angles in radians, positive ones to the left. The upright crystal is drawn first and the
        // others stand before it.
        for (const double lean : {0.05, -0.45, 0.5, -0.9}) {
            // At a lean of -0.9 the factor is 0.415, so the outer crystals stay short.
            const double length = (1 - 0.65 * std::abs(lean)) * m_random.between(0.75, 1);
            const double half = 0.05 + length * 0.07;
            const double angle = lean + m_random.around(0.1);
            // Turns a crystal about its foot, then sinks it by 0.08 and shifts it the way it
            // leans, so that the cluster opens from a narrow base.
            const auto set = [&](const Points& corners) {
                return Path::polygon(corners).rotated(angle).moved({-lean * 0.15, -0.08});
            };
            const double shoulder = length * 0.8;
            // The weaker the glow's alpha, the less of its colour gets into the stone.
            picture.fill(set({{-half * 0.7, 0}, {-half, shoulder}, {0, length}, {half, shoulder}, {half * 0.7, 0}}),
                         rising(0, m_tints.shade, length, mix(m_tints.body, m_tints.glow, 0.45 * m_tints.glow.alpha)));
            // The right half alone shines, as one facet, from nothing at the ground to its
            // brightest at the tip.
            lights.fill(set({{0, length * 0.15}, {0, length}, {half, shoulder}, {half * 0.75, length * 0.15}}),
                        rising(0, m_tints.glow.faded(0), length, m_tints.glow.faded(0.8)));
        }
    }

    void boulders()
    {
        for (const double radius : {0.42, 0.22}) {
            // The small boulder strays further than the big one, with 0.38 * 1.5 = 0.57 against
            // 0.27. Centres lie low, so that most of the lower half is in the ground.
            const Point centre{m_random.around(0.6 - radius) * 1.5, radius * 0.25};
            Points outline = ring(centre, radius, 6);
            // The last term widens the outline to 1.3 times its width.
            for (Point& point : outline)
                point = point + m_random.inDisc(radius * 0.2) + Point{(point.x - centre.x) * 0.3, 0};
            rimmed(Path::blob(outline), rising(-radius * 0.4, m_tints.shade, radius * 1.1, m_tints.stone), 0.025);
        }
    }

    void cactus()
    {
        // Trunk and arms share one path, so that no arm casts its rim of light onto the trunk.
        Path body = Path::taper({{0, -0.05}, {0, 0.92}}, 0.15, 0.13);
        for (const double side : {-1.0, 1.0}) {
            const double y = m_random.between(0.25, 0.5);
            body.add(Path::taper({{0, y}, {side * 0.16, y + 0.01}, {side * 0.23, y + 0.1}, {side * 0.235, y + 0.3}},
                                 0.09, 0.09));
        }
        rimmed(body, upwards(0, 0.8));
        for (const double x : {-0.03, 0.025})
            picture.stroke(Path::line({x, 0}, {x, 0.92}), m_tints.shade.faded(0.4), 0.008);
        bulb({0.02, 1}, 0.02);
    }

    void column()
    {
        const double top = m_random.between(0.6, 0.92);
        const Color stone = mix(m_tints.shade, m_tints.stone, 0.7);
        // A shaft up to 0.8 high counts as broken and shows its jagged top; a higher one gets a
        // capital that covers it.
        const bool isWhole = top > 0.8;
        rimmed(Path::polygon(
                   {{-0.09, 0}, {-0.08, top}, {-0.01, top - 0.05}, {0.03, top - 0.02}, {0.08, top - 0.08}, {0.09, 0}}),
               stone, 0.008);
        // The grooves stop at top - 0.1, under the deepest notch at top - 0.08.
        for (const double x : {-0.045, 0.0, 0.045})
            picture.stroke(Path::line({x, 0.08}, {x, top - 0.1}), m_tints.shade, 0.01);
        rimmed(Path::roundedRectangle({-0.14, -0.08, 0.28, 0.16}, 0.015), stone, 0.008);
        if (isWhole)
            rimmed(Path::roundedRectangle({-0.14, top - 0.09, 0.28, 0.09}, 0.025), stone, 0.008);
    }

    void lantern()
    {
        const Point flame{0.2, 0.72};
        rimmed(Path::taper({{0, -0.05}, {0, 0.5}, {0.01, 0.88}, {0.12, 0.97}, {0.2, 0.88}}, 0.05, 0.02), m_tints.shade,
               0.006);
        picture.fill(Path::polygon({{0.12, 0.79}, {0.2, 0.89}, {0.28, 0.79}}), m_tints.shade);
        lights.glow(flame, 0.75, m_tints.glow.faded(0.4));
        lights.fill(Path::polygon({{0.145, 0.79}, {0.255, 0.79}, {0.235, 0.66}, {0.165, 0.66}}),
                    m_tints.glow.lighter(0.35));
    }

    // `heading` is in radians, with 0 to the right. The arrow is turned about the origin before it
    // moves to the middle of the board.
    void sign(double heading)
    {
        const Point middle{0, 0.72};
        const Path arrow =
            Path::line({-0.19, 0}, {0.19, 0}).add(Path::polyline({{0.06, 0.12}, {0.19, 0}, {0.06, -0.12}}));
        picture.fill(Path::rectangle({-0.04, -0.1, 0.08, 0.7}), m_tints.shade);
        rimmed(Path::roundedRectangle({-0.35, 0.46, 0.7, 0.52}, 0.12), m_tints.shade, 0.02);
        lights.stroke(arrow.rotated(heading).moved(middle), palette::cream, 0.065);
    }

    // Starts 0.12 above the origin, so that the upper end is hidden in whatever it hangs from.
    Points strand(double x, double length)
    {
        return {{x, 0.12},
                {x + m_random.around(0.07), -length * 0.3},
                {x + m_random.around(0.1), -length * 0.65},
                {x + m_random.around(0.1), -length}};
    }

    void roots()
    {
        for (const double x : {-0.14, 0.0, 0.15})
            picture.fill(Path::taper(strand(x, m_random.between(0.35, 1)), 0.075, 0.008), m_tints.shade);
    }

    void vine()
    {
        const Points spine = strand(0, 1);
        picture.stroke(Path::spline(spine), m_tints.shade, 0.022);
        Path leaves;
        double side = 1;
        // `side` flips at each step, which sets the leaves left and right in turn.
        for (double t = 0.1; t < 0.95; t += 0.075, side = -side) {
            const Point at = alongSpline(spine, t);
            leaves.add(Path::leaf(at, at + Point{side * 0.11, -0.09}, 0.07));
        }
        // Brightest at the bottom, darkening to shade where the vine meets its ceiling.
        picture.fill(leaves, rising(-1, mix(m_tints.body, m_tints.lit, 0.3), 0, m_tints.shade));
        bulb(spine.back(), 0.028);
    }

    void icicles()
    {
        // The middle one comes last, in front. It is the longest too: at 0.22 the factor is 0.56,
        // at 0 it is 1.
        for (const double x : {-0.2, 0.22, 0.0}) {
            const double length = (1 - 2 * std::abs(x)) * m_random.between(0.5, 1);
            const Path spike = Path()
                                   .moveTo({x - 0.14, 0.2})
                                   .quadTo({x - 0.04, -length * 0.3}, {x, -length})
                                   .quadTo({x + 0.04, -length * 0.3}, {x + 0.14, 0.2});
            picture.fill(spike, rising(-length, m_tints.stone.lighter(0.5), 0, mix(m_tints.shade, m_tints.stone, 0.5)));
        }
    }

    void chain()
    {
        // Link -1 lies above the origin, inside the ceiling. Links are 0.09 tall and 0.075 apart,
        // so they overlap.
        for (int link = -1; link < 12; ++link) {
            const Point centre{0, -0.075 * link};
            // Even links face the eye and odd ones are seen edge on. Comparing with 0 suits link
            // -1 too, as -1 % 2 is -1.
            picture.stroke(Path::ellipse(centre, link % 2 == 0 ? 0.026 : 0.003, 0.045), m_tints.body, 0.014);
        }
        picture.fill(Path::polygon({{-0.06, -0.92}, {0, -0.85}, {0.06, -0.92}}), m_tints.body);
        bulb({0, -0.95}, 0.04);
    }

    // The caller's own objects, which must outlive the sketch.
    const Tints& m_tints;
    Random& m_random;
};

} // namespace

void plant(const Decor& decor, const Tints& tints, Random& random, Picture& picture, Picture& lights)
{
    Sketch sketch(tints, random);
    sketch.draw(decor.prop);
    // Both pictures take the same point and size, or the lights would slip off their prop. The
    // sketch is spent afterwards.
    picture.place(std::move(sketch.picture), decor.at, decor.height);
    lights.place(std::move(sketch.lights), decor.at, decor.height);
}

Decor pick(const Scatter& scatter, Point at, Random& random)
{
    // The scatter must have at least one prop, as there is nothing to index otherwise.
    const Prop prop = scatter.props[random.below(static_cast<int>(scatter.props.size()))];
    return {prop, at, scatter.height * random.between(0.55, 1)};
}

void addFoliage(Picture& picture, Point centre, double radius, const Tints& tints, Random& random)
{
    // The ellipse fills the middle, which the ring of puffs leaves open.
    Path leaves = Path::ellipse(centre, radius * 0.9, radius * 0.58);
    for (const Point spoke : ring({}, 1, 15)) {
        // Flatter below than above: 0.42 of the radius against 0.6.
        const Point at = centre + Point{spoke.x * 0.88, spoke.y * (spoke.y > 0 ? 0.6 : 0.42)} * radius;
        const Point puff = at + random.inDisc(radius * 0.08);
        leaves.add(Path::circle(puff, radius * random.between(0.15, 0.27)));
    }
    // Leaves are one path, so the light shows along the outline of the whole mass and not around
    // each puff.
    picture.fill(leaves.moved(Point{0.035, 0.06} * radius), tints.lit);
    picture.fill(leaves, rising(centre.y - radius * 0.7, tints.shade, centre.y + radius * 0.6, tints.body));

    Path dapples;
    for (int i = 0; i < 9; ++i) {
        // Leans to the right and keeps to the upper half, where the light falls.
        const Point at = centre + Point{random.between(-0.5, 0.75), random.between(0, 0.55)} * radius;
        dapples.add(Path::leaf(at, at + polar(random.between(-1.2, -0.2), radius * 0.2), radius * 0.1));
    }
    // Filled as one path, so dapples that overlap get no brighter.
    picture.fill(dapples, tints.lit.faded(0.3));
}

} // namespace kivo::content::levels
