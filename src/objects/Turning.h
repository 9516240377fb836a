#pragma once

#include "engine/nodes/Node.h"
#include "frame/util/HelperFuncs.h"

namespace kivo {

/// The game's angles are radians, counter-clockwise; a node's rotation is degrees, clockwise.
constexpr float rotationFor(float radians)
{
    return -toDegrees(radians);
}

inline float angleOf(const Node& node)
{
    return toRadians(-node.getRotation());
}

inline void turnBy(Node& node, float radians)
{
    node.setRotation(rotationFor(HelperFuncs::mmAngleWrap(angleOf(node) + radians)));
}

} // namespace kivo
