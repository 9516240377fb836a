#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace kivo {

/// A bright spot in the darkness, in world units. It starts switched off.
class CLight final : public Object {
public:
    static CLight* create() { return make<CLight>(); }

    Point getPos() const { return m_pos; }
    void setPos(Point pos) { m_pos = pos; }
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    /// For the light's owner; the darkness ignores it.
    float getAlpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    bool getbVisible() const { return m_visible; }
    void setbVisible(bool visible) { m_visible = visible; }
    bool getbIsHeroLight() const { return m_isHeroLight; }
    void setbIsHeroLight(bool isHeroLight) { m_isHeroLight = isHeroLight; }

private:
    Point m_pos;
    float m_radius = 0;
    float m_alpha = 0;
    bool m_visible = false;
    bool m_isHeroLight = false;
};

} // namespace kivo
