/*
 * Turns a level's text file into a list of highlights, then streams their images in and out as the
 * camera moves. manageCulling() compares each highlight's area with the view and either requests
 * its image or removes its node; the loader answers through textureDidLoadSingleTexture(), which
 * builds the sprite. One index ties it together: it is the place in the file, in the list, in the
 * area tables and in the load request, so entries must keep their order.
 */
#include "scene/scenery/WaterHighlights.h"

#include "engine/core/Files.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/streaming/AsyncImageLoaderManager.h"
#include "frame/util/NodeHighlight.h"
#include "frame/util/Utilities.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"

namespace kivo {
namespace {

// In order: image name, x, y, and the index of the background sprite whose scale it takes.
constexpr std::size_t LINES_PER_HIGHLIGHT = 4;
constexpr std::uint8_t HIGHLIGHT_OPACITY = 150;
constexpr int HIGHLIGHT_Z_ORDER = 10000;

// One size per highlight, in the order of the level's file.
constexpr Size LEVEL_5_AREAS[] = {{196, 128}, {192, 192}, {256, 128}, {576, 423}, {288, 128}, {282, 104}};
constexpr Size LEVEL_6_AREAS[] = {{242, 178}, {450, 422}, {1227, 738}, {776, 487}, {500, 616}};

/// What follows the last line break is a line too, even if it is empty.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        // Without the minimum, a last line with no break would give npos, and npos + 1 wraps to 0,
        // so the loop would start over for ever.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string& line = lines.emplace_back(text.substr(start, end - start));
        // Files with Windows line ends would otherwise carry the '\r' into the image name.
        if (line.ends_with('\r'))
            line.pop_back();
        start = end + 1;
    }
    return lines;
}

bool isHD()
{
    return DeviceManager::sharedManager()->getBIsHD();
}

/// Makes up for the resolution in which the level's images come on small screens.
float scaleFactorForLevel(int level)
{
    if (isHD())
        return 1;
    // Level 3 loads its "-hd" images even on small screens and shrinks them; levels 5 and 6 load
    // the plain ones there and enlarge them.
    return level == 3 ? 0.53f : 1.35f;
}

} // namespace

// Levels without highlights leave the list empty, so culling has nothing to do. The list is added
// to, not cleared, so call this once per object.
void WaterHighlights::loadSpritesForLevel(int level)
{
    if (level != 3 && level != 5 && level != 6)
        return;
    m_level = level;
    SpriteManager::sharedInstance()->createArraySpriteWithKey(GAME_WATER_KEY);

    const std::string name = "level" + std::to_string(level) + "_water_highlights" + (isHD() ? "-hd.txt" : ".txt");
    // An unreadable file counts as empty text: one empty line, hence no highlights.
    const std::vector<std::string> lines = splitLines(files::read(ResourceUtil::getFile(name)).value_or(""));
    // An incomplete group at the end is dropped: nine lines give two highlights, since 8 + 4 is
    // more than 9.
    for (std::size_t first = 0; first + LINES_PER_HIGHLIGHT <= lines.size(); first += LINES_PER_HIGHLIGHT)
        addHighlight(std::span(lines).subspan(first).first<LINES_PER_HIGHLIGHT>());
}

void WaterHighlights::addHighlight(std::span<const std::string, 4> lines)
{
    // Added before the background sprite is looked up, so that a highlight without one still takes
    // its index and the later ones match their areas.
    WaterHighlightInfo& highlight = m_highlights.emplace_back();
    const int gridIndex = Utilities::truncateToInt(Utilities::stringToFloat(lines[3]));
    const Node* grid = SpriteManager::sharedInstance()->arraySpriteWithKey(GAME_BACKGROUND_KEY).at(gridIndex);
    // The file name stays empty, and reinitSpriteAtIndex() requests nothing for it.
    if (!grid)
        return;

    highlight.fileName = ResourceUtil::getFile("Content/Level" + std::to_string(m_level) + "/Texture/Background/" +
                                               lines[0] + (m_level == 3 || isHD() ? "-hd.png" : ".png"));
    highlight.position =
        Point{Utilities::stringToFloat(lines[1]), Utilities::stringToFloat(lines[2])} * LEVELSCALEFACTOR;
    highlight.scale = Point{grid->getScaleX(), grid->getScaleY()} * scaleFactorForLevel(m_level);
}

Rect WaterHighlights::getBoundingBoxForImageAtLevel(int level, int index, const WaterHighlightInfo& highlight)
{
    if (level == 3) {
        // The position is the middle of the bottom edge: at scale 0.5 the area is 128 by 128 and
        // starts 64 to the left.
        const Size size{256 * highlight.scale.x, 256 * highlight.scale.y};
        return {highlight.position - size.at(0.5f, 0), size};
    }

    const auto areas = level == 5 ? std::span<const Size>(LEVEL_5_AREAS) : std::span<const Size>(LEVEL_6_AREAS);
    // An index outside the table gives an empty size instead of a read past its end.
    const Size size = index >= 0 && index < std::ssize(areas) ? areas[index] : Size{};
    // For the 576 by 423 area this is (288, 211.5), which level 5 cuts down to (288, 211).
    Point halfSize = size.center();
    // Level 5 counts its half sizes in whole points.
    if (level == 5)
        halfSize = {std::floor(halfSize.x), std::floor(halfSize.y)};
    return {highlight.position - halfSize, size};
}

void WaterHighlights::manageCulling()
{
    const Rect view = GameCamera::sharedCamera()->getCamRect();
    for (int index = static_cast<int>(m_highlights.size()) - 1; index >= 0; --index) {
        if (getBoundingBoxForImageAtLevel(m_level, index, m_highlights[index]).intersects(view))
            reinitSpriteAtIndex(index);
        else
            purgeSpriteAtIndex(index);
    }
}

void WaterHighlights::reinitSpriteAtIndex(int index)
{
    const WaterHighlightInfo& highlight = m_highlights[index];
    // The holder stays null until the texture arrives, so repeated culling can request the same
    // image again.
    if (!highlight.holder && !highlight.fileName.empty())
        AsyncImageLoaderManager::sharedManager()->overrideMaxAddImageToQueue(highlight.fileName, 0, index, this, true);
}

void WaterHighlights::purgeSpriteAtIndex(int index)
{
    // Removing the holder takes its sprite out of the scene too. A highlight that isn't loaded is
    // left as it is.
    if (Node* holder = std::exchange(m_highlights[index].holder, nullptr))
        holder->removeFromParent();
}

void WaterHighlights::textureDidLoadSingleTexture(Texture* texture, int index)
{
    WaterHighlightInfo& highlight = m_highlights[index];
    // A second delivery for the same highlight must not add a second sprite.
    if (highlight.holder)
        return;

    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setScaleXY(highlight.scale.x, highlight.scale.y);
    sprite->setPosition(highlight.position);
    sprite->setBlendFunc(BLEND_ADD_BY_ALPHA);
    sprite->setOpacity(HIGHLIGHT_OPACITY);

    highlight.holder = NodeHighlight::highlightWithTargetNode(sprite);
    highlight.holder->addChild(sprite);
    SpriteManager* registry = SpriteManager::sharedInstance();
    registry->addObj(sprite, GAME_WATER_KEY);
    // The list has just a weak pointer to the holder; being a child of the foreground layer keeps
    // it alive.
    registry->getGameLayer()->getForeGroundLayer()->addChild(highlight.holder, HIGHLIGHT_Z_ORDER);
}

} // namespace kivo
