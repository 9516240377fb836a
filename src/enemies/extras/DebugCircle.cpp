/*
 * Draws the outline as 36 straight pieces around the node's own origin.
 */
#include "enemies/extras/DebugCircle.h"

#include "engine/render/Outlines.h"

#include <algorithm>

namespace kivo {

void DebugCircle::draw()
{
    constexpr int SEGMENTS = 36;
    // Clamped first, because casting a float beyond a byte's range is undefined.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * OPAQUE); };
    drawCircle({}, m_radius, SEGMENTS, {byte(m_color.r), byte(m_color.g), byte(m_color.b), byte(m_color.a)});
}

} // namespace kivo
