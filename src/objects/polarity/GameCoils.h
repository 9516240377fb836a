#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class CoilData;

/// Builds a coil from each record, lists it in the registry and is its parent.
class GameCoils final : public NodePauseResume {
public:
    using Records = std::vector<Ref<CoilData>>;

    static GameCoils* create(const Records& records) { return make<GameCoils>(&GameCoils::initWithArrayData, records); }

    bool initWithArrayData(const Records& records);

    /// Empty once the coils are built, as they own their records.
    const Records& getArrayGameCoil() const { return m_arrayGameCoil; }
    void setArrayGameCoil(Records records) { m_arrayGameCoil = std::move(records); }

private:
    void createCoilObjects();

    Records m_arrayGameCoil;
};

} // namespace kivo
