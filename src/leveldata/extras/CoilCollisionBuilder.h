#pragma once

#include "leveldata/records/CoilData.h"

namespace kivo {

/// Gives each coil a closed ring of collision lines, whether the coil itself is closed or not.
class CoilCollisionBuilder final : public Object {
public:
    bool initWithArrayCoilData(Records<CoilData> coils);
    void produceCollisionCoils();

private:
    Records<CoilData> m_coils;
};

} // namespace kivo
