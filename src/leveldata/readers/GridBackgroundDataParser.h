#pragma once

#include "leveldata/readers/LineCursor.h"
#include "leveldata/records/GridBackgroundData.h"

namespace kivo {

/// Reads a level's grid file, which says how each layer of scenery is cut into tiles.
class GridBackgroundDataParser final : public Object {
public:
    static GridBackgroundDataParser* create(const Records<BackgroundData>& backgrounds, int level = 0);

    bool initWithArrayBackgroundData(Records<BackgroundData> backgrounds, int level = 0);

    int getGameLevel() const { return m_level; }
    void setGameLevel(int level) { m_level = level; }
    const Records<BackgroundData>& getArrayBackgroundData() const { return m_backgrounds; }
    void setArrayBackgroundData(Records<BackgroundData> records) { m_backgrounds = std::move(records); }

    /// Large screens have a grid file of their own.
    std::string path() const;

    /// Makes one grid record for each background. Throws MissingLine if the file does not cover them all.
    void parseThenConvertToGridSprite();
    const Records<GridBackgroundData>& getArrayGridBackgroundData() const { return m_grids; }
    void setArrayGridBackgroundData(Records<GridBackgroundData> records) { m_grids = std::move(records); }

private:
    std::string tileStem(const BackgroundData& background) const;

    Records<BackgroundData> m_backgrounds;
    Records<GridBackgroundData> m_grids;
    int m_level = 0;
};

} // namespace kivo
