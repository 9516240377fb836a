#pragma once

#include "engine/core/Color.h"

namespace kivo {

/// A colour and an opacity, which fades work on. Neither passes to children unless an override hands them on.
class Tintable {
public:
    virtual ~Tintable() = default;

    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

protected:
    Color4 tint() const { return {m_color.r, m_color.g, m_color.b, m_opacity}; }

private:
    Color3 m_color = COLOR_WHITE;
    std::uint8_t m_opacity = OPAQUE;
};

} // namespace kivo
