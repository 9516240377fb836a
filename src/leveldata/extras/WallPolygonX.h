#pragma once

#include "engine/nodes/Node.h"

namespace kivo {

class CollisionLine;

/// A wall made of several groups of collision lines.
class WallPolygonX final : public Node {
public:
    using LineGroups = std::vector<std::vector<Ref<CollisionLine>>>;

    explicit WallPolygonX(int type = 0) : m_type(type) {}

    int getType() const { return m_type; }
    const LineGroups& getLines() const { return m_groups; }
    /// Replaces the groups it had.
    void addLineGroups(LineGroups groups) { m_groups = std::move(groups); }

private:
    int m_type;
    LineGroups m_groups;
};

} // namespace kivo
