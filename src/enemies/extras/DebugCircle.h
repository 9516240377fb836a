/*
 * Keeps a radius and a float colour that draw() reads afresh, so a change shows the next time the
 * node is drawn.
 */
#pragma once

#include "engine/core/Color.h"
#include "frame/NodePauseResume.h"

namespace kivo {

/// Outlines a radius around its position, for debugging.
class DebugCircle final : public NodePauseResume {
public:
    static DebugCircle* create() { return make<DebugCircle>(); }

    void draw() override;

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    ColorF getColor() const { return m_color; }
    void setColor(ColorF color) { m_color = color; }

private:
    // Stays 0 until setRadius(), so a new circle has no extent.
    float m_radius = 0;
    ColorF m_color;
};

} // namespace kivo
