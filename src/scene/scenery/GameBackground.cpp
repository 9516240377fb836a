/*
 * Turns a level's background records into grid images and hangs them in a parallax tree. For each
 * record addLayer creates the image, applies the corrections for that level and index, and hands
 * it to place, which either gives it a parallax ratio of its own or puts it under a holder that
 * moves with the world. Both ways append one entry to the registry's parallaxed list, and
 * wrapChaseScenery later finds the repeating layers there by record index. The game layer and its
 * lighted foreground must exist before a level with lit layers is built.
 */
#include "scene/scenery/GameBackground.h"

#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/util/Utilities.h"
#include "leveldata/records/GridBackgroundData.h"
#include "scene/GameLayer.h"
#include "scene/lighting/LightedForeGround.h"
#include "scene/scenery/GridSprite.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr Point WITH_THE_WORLD{1, 1};
constexpr std::string_view CAVE_COVER_NAME = "glacier_big_interieur";

/// How one layer is shown: what its record says, and then our corrections.
struct Scenery {
    GridSprite& image;
    Point position;
    float depth;
    std::uint8_t opacity;
    bool isLitForeground = false;
};

// Multiplies the scale that createImage has already set, so the glare is 2.5 times its stretched
// size.
void makeSunGlare(Scenery& layer)
{
    layer.image.setBlendFunc(BLEND_ADD_BY_ALPHA);
    layer.image.setScaleXY(layer.image.getScaleX() * 2.5f, layer.image.getScaleY() * 2.5f);
}

void makeTranslucentForeground(Scenery& layer)
{
    layer.isLitForeground = true;
    layer.opacity = 200;
}

// The index is the record's place in the level's list, and both ends of the range are included.
// Inserting or removing a record shifts what the later rows refer to.
struct Correction {
    int level;
    int firstIndex;
    int lastIndex;
    void (*apply)(Scenery&);
};

constexpr Correction CORRECTIONS[] = {
    {1, 6, 6, makeSunGlare},
    {1, 11, 11, [](Scenery& layer) { layer.position.x = -37 * LEVELSCALEFACTOR; }},
    {1, 14, 14, [](Scenery& layer) { layer.position.x = -40 * LEVELSCALEFACTOR; }},
    {1, 16, 16, [](Scenery& layer) { layer.position.x -= 4.5f * LEVELSCALEFACTOR; }},
    {2, 10, 12, [](Scenery& layer) { layer.depth = -0.005f; }},
    {2, 13, 15, [](Scenery& layer) { layer.depth = -0.006f; }},
    {2, 22, 23, makeTranslucentForeground},
    {3, 9, 14,
     [](Scenery& layer) {
         layer.position += Point{-10.03f, 2.04f};
     }},
    {3, 18, 20, [](Scenery& layer) { layer.depth -= 0.001f; }},
    {4, 34, 38, [](Scenery& layer) { layer.isLitForeground = true; }},
    {4, 39, 41, [](Scenery& layer) { layer.depth -= 0.001f; }},
    {8, 18, 18, [](Scenery& layer) { layer.position.y -= 3.68f; }},
};

// Both levels are included, and the name may occur anywhere in the resolved path.
struct SoftImage {
    int firstLevel;
    int lastLevel;
    std::string_view name;
};

constexpr SoftImage SOFT_IMAGES[] = {
    {1, 1, "_soleil"}, {2, 4, "_arbre"}, {4, 4, "_herbe"}, {5, 5, "_fond_desert"}, {5, 5, "_nuage"}, {8, 9, "_nuage"},
};

/// A row of layers that repeats endlessly.
struct Band {
    std::size_t firstIndex;
    std::size_t lastIndex;
    float halfPeriod;
    Point forward;
    Point back;
};

constexpr Band CHASE_BANDS[] = {
    {31, 33, PARALLAX_TREES_BEHIND_COMPARE_VALUE, PARALLAX_TREES_BEHIND_OFFSET_POSITIVE,
     PARALLAX_TREES_BEHIND_OFFSET_NEGATIVE},
    {34, 35, PARALLAX_TREES_FRONT_COMPARE_VALUE, PARALLAX_TREES_FRONT_OFFSET_POSITIVE,
     PARALLAX_TREES_FRONT_OFFSET_NEGATIVE},
    {36, 38, PARALLAX_HERBS_COMPARE_VALUE, PARALLAX_HERBS_OFFSET_POSITIVE, PARALLAX_HERBS_OFFSET_NEGATIVE},
};

// Moves a layer by one shift at most per call. With a half period of 300 and the camera at 1000, a
// layer at 650 is 350 away and to the left, so it takes the forward shift; one at 700 stays.
// Entries without a child, which place makes for layers that move with the world, are skipped.
void wrap(PointObject& entry, const Band& band, float cameraX)
{
    Node* child = entry.getChild();
    if (!child || std::abs(child->getPosition().x - cameraX) <= band.halfPeriod)
        return;
    const Point shift = child->getPosition().x < cameraX ? band.forward : band.back;
    // Offset and position take the same shift, so that the entry's record and the place where the
    // child stands keep agreeing.
    entry.setOffset(entry.getOffset() + shift);
    child->setPosition(child->getPosition() + shift);
}

// Depth 0 becomes 100, depth 0.01 becomes 110 and depth -0.005 becomes 95. The result still has a
// fraction, which the callers remove.
float zOrderAt(float depth)
{
    return 100 + 1000 * depth;
}

/// Layers are drawn a little too large, so that no seam shows between neighbours.
float overlapOnLevel(int level, bool isHD)
{
    if (level == 8)
        return 0;
    return level == 10 && !isHD ? 0.2f : 1.0f;
}

// Counts from 1 and goes row by row, the order in which GridSprite numbers its cells. For a layer
// "sky", row 2 and column 3 give "sky_02_03.png", or "sky_02_03-hd.png" in HD.
void nameTiles(GridSprite& image, const std::string& name, bool isHD)
{
    for (int row = 1; row <= image.getNumberOfRows(); ++row) {
        for (int column = 1; column <= image.getNumberOfColumns(); ++column) {
            image.addSpriteToGridWithFileName(name + "_0" + std::to_string(row) + "_0" + std::to_string(column) +
                                              (isHD ? "-hd.png" : ".png"));
        }
    }
}

/// Only layers that move with the world are streamed.
GridSprite* createImage(const GridBackgroundData& record, int level)
{
    const bool isHD = DeviceManager::sharedManager()->getBIsHD();
    const std::string& name = record.getBackgroundName();
    const bool isParallax = record.getMoveFactor() != Point{};
    const bool isCaveCover = name.find(CAVE_COVER_NAME) != std::string::npos;

    GridSprite* image =
        GridSprite::create(record.getNumOfRows(), record.getNumOfColumns(), record.getWidth(), record.getHeight());
    image->setTextureKey(name);
    nameTiles(*image, name, isHD);
    // Must come before initAllSprite, which loads the tiles in the format set by then. Images not
    // covered here keep the grid's default, RGBA8888.
    if (isParallax && !isHD)
        image->setTexture2DPixelFormat(GameBackground::getPixelFormatForLevel(level, name));

    if (isCaveCover)
        SpriteManager::sharedInstance()->addObj(image, CAVE_BACKGROUND);
    // Parallax layers and cave covers get all their tiles now. The rest are registered without
    // tiles, to be streamed in.
    if (isParallax || isCaveCover)
        image->initAllSprite();
    else
        SpriteManager::sharedInstance()->addObj(image, GAME_BACKGROUND_KEY);

    const float overlap = overlapOnLevel(level, isHD);
    // Comes after initAllSprite, which sets the content size to the unstretched picture and would
    // undo this one.
    image->forceScaleToWidth(record.getSize().width + overlap, record.getSize().height + overlap);
    return image;
}

} // namespace

PixelFormat GameBackground::getPixelFormatForLevel(int level, std::string_view imageName)
{
    const std::string path = ResourceUtil::getFile(std::string(imageName));
    const bool isSoft = std::ranges::any_of(SOFT_IMAGES, [&](const SoftImage& soft) {
        return level >= soft.firstLevel && level <= soft.lastLevel && path.find(soft.name) != std::string::npos;
    });
    return isSoft ? PixelFormat::RGBA8888 : PixelFormat::RGBA4444;
}

bool GameBackground::initWithArrayData(const Records& records)
{
    m_arrayBackground = records;
    createBackgroundObjects();
    SpriteManager::sharedInstance()->registerNodeForForceCleanup(this);
    return init();
}

// The two registry arrays are created first because createImage adds images to them. The records
// are dropped at the end, as they are not needed once the layers stand.
void GameBackground::createBackgroundObjects()
{
    SpriteManager* registry = SpriteManager::sharedInstance();
    registry->createArraySpriteWithKey(CAVE_BACKGROUND);
    registry->createArraySpriteWithKey(GAME_BACKGROUND_KEY);
    for (int index = 0; index < std::ssize(m_arrayBackground); ++index)
        addLayer(*m_arrayBackground[index], registry->getLevelNum(), index);
    m_arrayBackground.clear();
}

void GameBackground::addLayer(const GridBackgroundData& record, int level, int index)
{
    GridSprite* image = createImage(record, level);
    Scenery layer{*image, record.getPosition(), record.getzPosition(), static_cast<std::uint8_t>(record.getAlpha())};
    // Every matching row is applied, in table order, so a later row would see the changes of an
    // earlier one.
    for (const Correction& correction : CORRECTIONS) {
        if (correction.level == level && index >= correction.firstIndex && index <= correction.lastIndex)
            correction.apply(layer);
    }

    // The image is also placed in the tree as usual, which gives it its position; the lighted
    // foreground draws it and leaves it hidden.
    if (layer.isLitForeground)
        SpriteManager::sharedInstance()->getGameLayer()->getLightedForeGround()->addForeGround(image);
    image->setOpacity(layer.opacity);
    place(image, layer.position, layer.depth, record.getMoveFactor());
}

// The ratio is 1 minus the move factor: a factor of {0.3, 0} gives {0.7, 1}, and a factor of zero
// means the layer moves with the world.
void GameBackground::place(GridSprite* image, Point position, float depth, Point moveFactor)
{
    // Every layer gets an entry, so that the list can be indexed like the level's file.
    auto& entries = SpriteManager::sharedInstance()->getParallaxedObjects();
    if (const Point ratio = WITH_THE_WORLD - moveFactor; ratio != WITH_THE_WORLD) {
        const int zOrder = Utilities::truncateToInt(std::floor(zOrderAt(depth)));
        entries.emplace_back(addParallaxChild(image, zOrder, ratio, position));
    } else {
        image->setPosition(position);
        addStaticChild(image, depth);
        // A placeholder keeps later entries at their record's index. Without it the index ranges
        // in CHASE_BANDS would point at the wrong layers.
        entries.emplace_back(PointObject::pointWithRatio({}, {}));
    }
}

// Nodes whose depths truncate to the same z-order share one holder, made when first needed: depths
// 0 and 0.0004 give 100 and 100.4, and both land in holder 100. Holders do not enter the
// registry's parallaxed list, so they leave its indices alone.
void GameBackground::addStaticChild(Node* node, float depth)
{
    const int zOrder = Utilities::truncateToInt(zOrderAt(depth));
    Weak<Node>& holder = m_holders[zOrder];
    if (!holder) {
        holder = NodePauseResume::create();
        holder->setTag(zOrder);
        addParallaxChild(holder, zOrder, WITH_THE_WORLD, {});
    }
    holder->addChild(node);
}

// Does not look at the level, so the caller must limit it to the one whose indices the bands
// describe. The size check lets a shorter list pass without reading beyond its end.
void GameBackground::wrapChaseScenery(float cameraX)
{
    const auto& entries = SpriteManager::sharedInstance()->getParallaxedObjects();
    for (const Band& band : CHASE_BANDS) {
        for (std::size_t index = band.firstIndex; index <= band.lastIndex && index < entries.size(); ++index)
            wrap(*entries[index], band, cameraX);
    }
}

void GameBackground::forceCleanup()
{
    removeAllChildrenWithCleanup(false);
    removeFromParent(false);
}

} // namespace kivo
