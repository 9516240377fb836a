#pragma once

#include "leveldata/records/KivonatingObjectBaseClass.h"

namespace kivo {

/// A flower; it starts lit if `toLight` is set.
class FlowerData final : public KivonatingObjectBaseClass {
public:
    static FlowerData* create() { return make<FlowerData>(); }

    FlowerData* defaultFowerData() { return this; }
};

} // namespace kivo
