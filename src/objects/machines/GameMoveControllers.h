#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class MoveControllerDataBaseClass;

/// Builds a mover from each record, lists it in the registry and is its parent.
class GameMoveControllers final : public NodePauseResume {
public:
    using Records = std::vector<Ref<MoveControllerDataBaseClass>>;

    static GameMoveControllers* create(const Records& records)
    {
        return make<GameMoveControllers>(&GameMoveControllers::initWithData, records);
    }

    bool initWithData(const Records& records);
    const Records& getList() const { return m_list; }
    void setList(Records records) { m_list = std::move(records); }

private:
    void createObjects();

    Records m_list;
};

} // namespace kivo
