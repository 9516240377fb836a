#pragma once

#include "leveldata/records/KivonatingObjectBaseClass.h"

namespace kivo {

/// A friendly creature.
class PNJData final : public KivonatingObjectBaseClass {
public:
    static PNJData* create() { return make<PNJData>(); }
};

} // namespace kivo
