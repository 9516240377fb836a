#pragma once

#include "frame/NodePauseResume.h"
#include "objects/props/BreakableWall.h"

#include <vector>

namespace kivo {

/// Builds level 9's three crumbling walls; those broken in a saved game stay broken.
class BreakableWalls final : public NodePauseResume {
public:
    static BreakableWalls* create() { return make<BreakableWalls>(); }

    bool init() override;

    /// The records of walls yet to be built.
    const std::vector<BreakableWallData>& getArrayBreakableWall() const { return m_arrayBreakableWall; }
    void setArrayBreakableWall(std::vector<BreakableWallData> records) { m_arrayBreakableWall = std::move(records); }

private:
    void createBreakableWallObjects();

    std::vector<BreakableWallData> m_arrayBreakableWall;
};

} // namespace kivo
