#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/MechanicalObjectData.h"

namespace kivo {

/// Keeps the record of a group of mechanical objects. Groups have no behaviour.
class MechanicalObjectGroup final : public NodePauseResume {
public:
    static MechanicalObjectGroup* create() { return make<MechanicalObjectGroup>(); }

    bool initWithData(MechanicalObjectDataTypeTwo* data)
    {
        m_info = data;
        return true;
    }

private:
    Ref<MechanicalObjectDataTypeTwo> m_info;
};

} // namespace kivo
