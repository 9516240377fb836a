#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>

namespace kivo {

class CLight;

/// The ring of lights that the hero leaves in the darkness, each shrinking and fading where it was dropped.
class HeroTrail final {
public:
    /// Gathers the lights at `position`, with only the first one lit.
    void initTrail(Point position);
    std::vector<CLight*> getLights() const;

    /// `haste` is 1 for the usual pace.
    void fade(float dt, float haste);
    /// Drops the next light if one is due.
    void emit(float dt, Point position);
    /// Keeps the newest light on the hero, lit or dark.
    void blink(Point position, bool lit);

private:
    void kindleNewest(Point position);

    std::array<Ref<CLight>, 10> m_lights;
    std::size_t m_newest = 0;
    float m_timer = 0;
};

} // namespace kivo
