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
    /// The end of a loss, once the orb has shrunk: it goes out, and its empty place shows.
    void onCallFuncND(Node* orb, int index);
    /// From the right.
    const std::array<Orb, 3>& getOrbs() const { return m_orbs; }

private:
    void lose(int index);
    void restore(Orb& orb) const;

    std::array<Orb, 3> m_orbs;
    float m_fullScale = 1;
};

} // namespace kivo
