#pragma once

#include "engine/nodes/Node.h"
#include "scene/CollisionLine.h"

namespace kivo {

/// A threshold of level 8's cave, listed under CAVE_COLLISION_LINES. It stops nothing: it tells inside from outside.
class CaveLine final : public Node {
public:
    enum Tag { WEST_MOUTH = 100, EAST_MOUTH = 101 };

    CaveLine(Point start, Point end, Tag tag) : m_line(start, end) { setTag(tag); }

    const CollisionLine& getLine() const { return m_line; }

private:
    CollisionLine m_line;
};

} // namespace kivo
