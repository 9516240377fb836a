#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class LevelExit;
class LevelExitData;

/// Builds an exit from each record, lists it in the registry and is its parent. The first exit is the one that counts.
class LevelExits final : public NodePauseResume {
public:
    using Records = std::vector<Ref<LevelExitData>>;

    static LevelExits* create(const Records& records)
    {
        return make<LevelExits>(&LevelExits::initWithArrayData, records);
    }

    bool initWithArrayData(const Records& records);

private:
    void createLevelExitObjects(const Records& records);

    /// An exit that a level takes off the stage must keep its place in the registry's list.
    std::vector<Ref<LevelExit>> m_exits;
};

} // namespace kivo
