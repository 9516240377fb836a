#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace kivo {

class Firefly;

/// The fireflies inside an enemy or an attack point. They count as remaining in the level from the start.
class ReservedFireflies final {
public:
    /// Takes the level's next three firefly indices, and holds a firefly for each of the first `count` of them that
    /// has not been collected in an earlier visit.
    void reserve(int count);
    /// Sets them free around a point, at once or after a short flight. Does nothing while the level has no layer
    /// for fireflies yet.
    void release(Point origin, bool animated);

    const std::vector<Ref<Firefly>>& fireflies() const { return m_fireflies; }
    void setFireflies(std::vector<Ref<Firefly>> fireflies) { m_fireflies = std::move(fireflies); }

private:
    std::vector<Ref<Firefly>> m_fireflies;
};

} // namespace kivo
