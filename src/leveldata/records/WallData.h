#pragma once

#include "leveldata/records/LitRecord.h"

namespace kivo {

/// What plain walls and polygon walls have in common.
class WallBaseClass : public LitRecord {};

/// A plain wall. It is read and kept, but nothing collides with it.
class WallData final : public WallBaseClass {
public:
    static WallData* create() { return make<WallData>(); }
};

} // namespace kivo
