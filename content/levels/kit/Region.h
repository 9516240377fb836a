#pragma once

#include "levels/kit/Area.h"

#include <optional>

namespace kivo::content::levels {

/// Any part of the plane: islands, holes and all. Its rings never cross, and each has the inside on its right hand,
/// which is just how the game wants its walls.
class Region final {
public:
    Region() = default;
    /// The inside of an outline that runs either way round.
    explicit Region(const Points& outline);
    /// From rings that keep the inside on their right hand but may cross.
    static Region ofRings(const std::vector<Points>& rings);

    const std::vector<Points>& rings() const { return m_rings; }
    bool isEmpty() const { return m_rings.empty(); }

    Region operator+(const Region& other) const;
    Region operator-(const Region& other) const;
    Region within(const Region& other) const;
    /// With round corners; a negative distance shrinks it.
    Region grown(double distance) const;
    Region moved(Point offset) const;

    bool contains(Point point) const;
    /// The heights at which a plumb line at `x` enters the region, from the top down.
    std::vector<double> floorsAt(double x) const;
    /// The height of the first floor at or under the point.
    std::optional<double> floorBelow(Point point) const;

private:
    std::vector<Points> m_rings;
};

} // namespace kivo::content::levels
