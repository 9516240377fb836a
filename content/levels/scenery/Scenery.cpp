#include "levels/scenery/Scenery.h"

#include "levels/kit/Demands.h"
#include "levels/scenery/Distance.h"
#include "levels/scenery/Glints.h"
#include "levels/scenery/Rock.h"
#include "levels/scenery/Sky.h"
#include "levels/scenery/Terrain.h"

namespace kivo::content::levels {
namespace {

/// The game draws a layer at 100 + 1000 x depth. Its own sky is at 93, level 9's ramp at 98, the hero at 100, and the
/// shade, with the magnets and fireflies, at 102.
constexpr double depthFor(int drawOrder)
{
    return (drawOrder + 0.5 - 100) / 1000;
}

/// A parallax layer's distance from the eye.
struct Plane {
    double pace; ///< Sideways.
    double rise; ///< The farthest it ever scrolls up or down, so that a skyline suits a level of any height.
    int drawOrder;
    Layer::Resolution resolution; ///< Low: each tile costs a draw call, and what is out of focus may be soft.
    Layer::Resolution shaded;     ///< Lower still: a dark level spends calls on its lights, and hides fine detail.
};

constexpr Plane farPlane{0.05, 4, 94, {10, 10}, {8, 8}};
constexpr Plane middlePlane{0.2, 9, 95, {8, 8}, {6, 6}};
constexpr Plane nearPlane{0.42, 15, 96, {8, 10}, {7, 7}};
constexpr Plane frontPlane{1.3, 14, 101, {6, 8}, {6, 6}};
/// It hardly rises, so that leaves rush past at every height of the chase.
constexpr Plane rushingPlane{1.3, 3, 101, {6, 8}, {6, 6}};

constexpr Layer::Resolution sharp{12, 16};
constexpr Layer::Resolution soft{6, 7};
/// For what lies far back under a level's shade, where fine detail is lost anyway.
constexpr Layer::Resolution dim{6, 6};

/// Enough for a 21:9 screen.
constexpr double widestView = 100;

double roundUpToEven(double value)
{
    return 2 * std::ceil(value / 2);
}

class SceneryBuilder final {
public:
    explicit SceneryBuilder(const Layout& level) : m_level(level), m_theme(themeOf(level.number)) {}

    /// The game moves or restyles some layers by index, from 6 up on level 1 and from 9 up elsewhere. The lists stay
    /// shorter than that, but for the indexes that are wanted on levels 2 and 4.
    std::vector<Layer> build() &&
    {
        if (hasGlints(m_level.number))
            m_layers.push_back(glintRuler(m_level.number));
        addSky();
        if (!m_theme.middle.empty())
            addBands("middle", m_theme.middle, middlePlane);
        if (m_level.number != 4)
            addBands("near", m_theme.near, nearPlane);
        if (!m_level.interior.isEmpty())
            addToPlayfield("rear", paintRearWall(m_level.interior, m_level.rock, m_theme.stone), 97,
                           m_theme.isShaded() ? dim : soft);
        addTerrain();

        switch (m_level.number) {
        case 2: addLitForeground(); break;
        case 4: addWrappingClumps(); break;
        case 8: addCaveCover(); break;
        default: break;
        }
        return std::move(m_layers);
    }

private:
    std::uint64_t nextSeed() const { return m_level.number * std::uint64_t{100} + m_layers.size(); }

    /// An empty layer that is large enough to fill the screen wherever the camera goes.
    Layer stage(std::string name, Plane plane) const
    {
        const Area camera = m_level.cameraLimits();
        const Point pace{plane.pace, std::min(plane.pace, plane.rise / std::max(camera.height(), 1.0))};
        constexpr double margin = 1; // For a shaking camera.
        return {.name = std::move(name),
                .area = {0, 0, roundUpToEven(widestView + pace.x * camera.width()),
                         roundUpToEven(viewHeight + pace.y * camera.height() + 2 * margin)},
                .resolution = m_theme.isShaded() ? plane.shaded : plane.resolution,
                .depth = depthFor(plane.drawOrder),
                .pace = pace,
                .offset = {pace.x * camera.left - widestView / 2, pace.y * camera.bottom - viewHeight / 2 - margin}};
    }

    void addSky()
    {
        Layer layer = stage("sky", farPlane);
        if (m_level.number == 9) {
            // The game loads three rows of four tiles by this name in advance, so there must be that many.
            layer.name = "tour_bas_20";
            layer.resolution = {12, 12};
        }
        layer.picture = paintSky(m_theme.sky, layer.area, nextSeed());
        layer.picture.place(paintBands(m_theme.far, m_theme, layer.area, nextSeed()));
        m_layers.push_back(std::move(layer));
    }

    void addBands(std::string name, const std::vector<Band>& bands, Plane plane)
    {
        Layer layer = stage(std::move(name), plane);
        layer.picture = paintBands(bands, m_theme, layer.area, nextSeed());
        layer.shrinkToFit();
        m_layers.push_back(std::move(layer));
    }

    void addToPlayfield(std::string name, Picture picture, int drawOrder, Layer::Resolution resolution)
    {
        const Area seen = m_level.bounds.grown(1);
        const Area area{seen.left, seen.top - roundUpToEven(seen.height()), seen.left + roundUpToEven(seen.width()),
                        seen.top};
        m_layers.push_back({std::move(name), std::move(picture), area, resolution, depthFor(drawOrder)});
    }

    void addTerrain()
    {
        Terrain terrain = paintTerrain(m_level, m_theme);
        if (m_theme.isShaded())
            addToPlayfield("lights", std::move(terrain.lights), 103, soft);
        else
            terrain.ground.place(std::move(terrain.lights));
        addToPlayfield("terrain", std::move(terrain.ground), 99, sharp);
    }

    void padTo(std::size_t index) { m_layers.resize(index, {.name = "unused"}); }

    Band foreground(Band::Motif motif, double size) const
    {
        const Color silhouette = m_theme.stone.core.darker(0.4);
        return {motif, size, silhouette, silhouette};
    }

    void addLitForeground()
    {
        padTo(22);
        addBands("boughs", {foreground(Band::Motif::Boughs, 8)}, frontPlane);
    }

    /// The game keeps these near the camera by moving each one on by a period once it has passed.
    void addWrappingClumps()
    {
        padTo(31);
        addClumps("trees", 3, 131.04, m_theme.near, nearPlane);
        addClumps("boughs", 2, 112.62, {foreground(Band::Motif::Boughs, 7)}, rushingPlane);
        addClumps("verge", 3, 116.76, {foreground(Band::Motif::Verge, 8)}, rushingPlane);
    }

    void addClumps(const std::string& name, int count, double period, const std::vector<Band>& bands, Plane plane)
    {
        // A clump jumps when its middle is half a period from the camera's, so by then all of it must be out of view.
        const double width = roundUpToEven(period - viewWidth) - 2;
        for (int i = 0; i < count; ++i) {
            Layer layer = stage(name + std::to_string(i + 1), plane);
            layer.area.right = width;
            layer.offset.x += i * period / count;
            layer.picture = paintBands(bands, m_theme, {12, 0, width - 12, layer.area.top}, nextSeed());
            layer.shrinkToFit();
            m_layers.push_back(std::move(layer));
        }
    }

    void addCaveCover()
    {
        Region sheet = m_level.interior.grown(2.5).within(m_level.rock + m_level.interior);
        for (const Fixture& fixture : demandsOf(m_level.number).fixtures) {
            if (fixture.kind == Fixture::Kind::Mark) // A mouth: it stays open, to show the way in.
                sheet = sheet - Region(oval(Area::of(fixture.points).centre(), 9, 9));
        }
        addToPlayfield(std::string(caveCoverName), paintIceSheet(weathered(sheet, m_theme.stone)), 103, soft);
    }

    const Layout& m_level;
    const Theme& m_theme;
    std::vector<Layer> m_layers;
};

} // namespace

std::vector<Layer> sceneryOf(const Layout& level)
{
    return SceneryBuilder(level).build();
}

} // namespace kivo::content::levels
