#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// A firefly waiting to be collected.
class FireflyData final : public PlacedRecord {
public:
    static FireflyData* create() { return make<FireflyData>(); }

    Size getsize() const { return m_size; }
    void setsize(Size size) { m_size = size; }

    void resetValues() override { *this = {}; }

private:
    Size m_size;
};

} // namespace kivo
