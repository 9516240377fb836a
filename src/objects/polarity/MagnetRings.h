#pragma once

#include "engine/nodes/Sprite.h"

namespace kivo {

/// A magnet's three rings. They live in the magnet layer's batches, not under the magnet, and leave with it.
class MagnetRings final {
public:
    MagnetRings() = default;
    MagnetRings(const MagnetRings&) = delete;
    MagnetRings& operator=(const MagnetRings&) = delete;
    ~MagnetRings();

    void build(Point position, float orbitRadius);
    const Sprite& ring(std::size_t index) const { return *m_rings.at(index); }

    void setPosition(Point position);
    void setScale(float scale);
    void setVisible(bool visible);
    /// Blue above 0, red below, white at 0.
    void tint(float polarity);
    void turn(float radians);

    void restoreScale();
    void grow();
    void shrink();

private:
    /// Empty until built.
    std::vector<Ref<Sprite>> m_rings;
};

} // namespace kivo
