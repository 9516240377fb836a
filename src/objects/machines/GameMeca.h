#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class MechanicalObjectDataBaseClass;

/// Builds a level's grate doors and groups from their records, and is their parent.
class GameMeca final : public NodePauseResume {
public:
    using Records = std::vector<Ref<MechanicalObjectDataBaseClass>>;

    static GameMeca* create(const Records& records) { return make<GameMeca>(&GameMeca::initWithData, records); }

    bool initWithData(const Records& records);
    const Records& getArrayGameMeca() const { return m_arrayGameMeca; }
    void setArrayGameMeca(Records records) { m_arrayGameMeca = std::move(records); }

private:
    void createObject();

    Records m_arrayGameMeca;
};

} // namespace kivo
