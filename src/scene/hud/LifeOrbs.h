#pragma once

#include "engine/nodes/Sprite.h"

#include <array>

namespace kivo {

/// The hero's lives, in the top right corner. A lost one shrinks and leaves an empty orb.
class LifeOrbs final : public Node {
public:
    struct Orb {
        Ref<Sprite> lit;
        Ref<Sprite> empty;
        bool isLost = false;
    };

    static LifeOrbs* create() { return make<LifeOrbs>(); }

    bool init() override;

    void show(int lives);
    /// From the right.
    const std::array<Orb, 3>& getOrbs() const { return m_orbs; }

private:
    static void lose(Orb& orb);
    void restore(Orb& orb) const;

    std::array<Orb, 3> m_orbs;
    float m_fullScale = 1;
};

} // namespace kivo
