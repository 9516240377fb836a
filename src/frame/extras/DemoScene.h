#pragma once

#include "engine/nodes/Layer.h"

namespace kivo {

/// The smallest screen that exercises a new host: a caption, a picture and a button that ends the show.
class DemoScene final : public Layer {
public:
    static DemoScene* create() { return make<DemoScene>(); }

    bool init() override;
};

} // namespace kivo
