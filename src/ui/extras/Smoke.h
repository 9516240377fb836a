#pragma once

#include "engine/nodes/RenderTexture.h"
#include "frame/NodePauseResume.h"

#include <array>

namespace kivo {

/// A decoration of the title screen's challenge page: a fire pattern that rises for ever behind a mask.
class Smoke final : public NodePauseResume {
public:
    static Smoke* create() { return make<Smoke>(); }

    bool init() override;
    void draw() override;

private:
    void scroll();

    Ref<RenderTexture> m_canvas;
    Ref<Sprite> m_mask;
    /// They take turns at being the lower one.
    std::array<Ref<Sprite>, 2> m_patterns;
};

} // namespace kivo
