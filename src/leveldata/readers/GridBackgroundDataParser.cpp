#include "leveldata/readers/GridBackgroundDataParser.h"

#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "leveldata/readers/ParserProtocolX.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace kivo {
namespace {

/// The trees are the same in several levels, so their tiles belong to none.
constexpr const char* SHARED_SCENERY[] = {"Texture_Background_arbre_0", "Texture_Background_fond_arbre"};

} // namespace

GridBackgroundDataParser* GridBackgroundDataParser::create(const Records<BackgroundData>& backgrounds, int level)
{
    return make<GridBackgroundDataParser>(&GridBackgroundDataParser::initWithArrayBackgroundData, backgrounds, level);
}

bool GridBackgroundDataParser::initWithArrayBackgroundData(Records<BackgroundData> backgrounds, int level)
{
    m_backgrounds = std::move(backgrounds);
    m_grids.clear();
    m_level = level;
    return true;
}

std::string GridBackgroundDataParser::path() const
{
    const char* ending = DeviceManager::sharedManager()->getBIsHD() ? "_img_parts_info-hd.txt" : "_img_parts_info.txt";
    return ResourceUtil::getFile("level" + std::to_string(m_level) + ending);
}

void GridBackgroundDataParser::parseThenConvertToGridSprite()
{
    const std::vector<std::string> lines = ResourceUtil::readTextFileToArray(path());
    LineCursor in(lines, 0);
    in.enter("grid");
    for (const BackgroundData* background : m_backgrounds) {
        GridBackgroundData& grid = append(m_grids);
        grid.initWithBackgroundData(background);
        grid.setBackgroundName(tileStem(*background));
        in.text("title");
        grid.setNumOfRows(in.integer("number of rows"));
        grid.setNumOfColumns(in.integer("number of columns"));
        grid.setWidth(in.integer("width"));
        grid.setHeight(in.integer("height"));
    }
}

std::string GridBackgroundDataParser::tileStem(const BackgroundData& background) const
{
    const std::string& name = background.getBackgroundName();
    const bool isShared =
        std::ranges::any_of(SHARED_SCENERY, [&](const char* shared) { return name.find(shared) != std::string::npos; });
    if (isShared) {
        // Where the trees' name begins: a 32-bit "nowhere" when only the far trees match.
        const auto found = static_cast<std::uint32_t>(name.find(SHARED_SCENERY[0]));
        std::cout << "first 'needle' found at: " << found << '\n';
    }
    // The name is a path already; mapping it again moves the folder back to the front.
    return ResourceUtil::getFile((isShared ? "Content_" : "Content_Level" + std::to_string(m_level) + "_") + name);
}

} // namespace kivo
