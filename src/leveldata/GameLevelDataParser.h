#pragma once

#include "leveldata/GameLevelData.h"

namespace kivo {

/// Reads a level's two files into a GameLevelData. The format is described in docs/formats.md.
class GameLevelDataParser final : public Object {
public:
    bool initWithLevelNumber(int level);

    /// Reads the files, then has the registry build the magnets, coils and cannons in the order of the file.
    /// A missing or truncated file gives false and one line in the log, and nothing is built.
    [[nodiscard]] bool parseData();
    /// The reading alone.
    [[nodiscard]] bool readRecords();

    GameLevelData* getgameLevelData() const { return m_gameLevelData; }
    void setgameLevelData(GameLevelData* data) { m_gameLevelData = data; }

private:
    void createPolarizedObjects() const;

    Ref<GameLevelData> m_gameLevelData;
};

} // namespace kivo
