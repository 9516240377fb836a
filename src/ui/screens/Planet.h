#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/screens/Space3D.h"

namespace kivo {

/// One world of the ring: its picture, and where the ring's turn has brought it.
class Planet final : public SpriteFrame {
public:
    static Planet* create(const std::string& path);
    static Planet* createWithTexture(Texture* texture, const Rect& rect)
    {
        return make<Planet>(&Planet::initWithTexture, texture, rect);
    }

    /// Sets and gives the sprite scale that goes with a perspective scale.
    float computeCameraScale(float perspective)
    {
        return m_camScale = perspective * REFERENCE_SIZE / getRect().size.width;
    }

    /// On the level ring, before it is turned and tilted.
    Point3D getFixedPos() const { return m_fixedPos; }
    void setFixedPos(Point3D position) { m_fixedPos = position; }
    Point3D getPos3D() const { return m_pos3D; }
    void setPos3D(Point3D position) { m_pos3D = position; }
    /// From the window's centre.
    Point getPos2D() const { return m_pos2D; }
    void setPos2D(Point position) { m_pos2D = position; }
    float getCamScale() const { return m_camScale; }
    void setCamScale(float scale) { m_camScale = scale; }
    /// The world's index, from 0.
    int getNum() const { return m_num; }
    void setNum(int index) { m_num = index; }

private:
    /// Its width in points at a perspective scale of 1.
    static constexpr float REFERENCE_SIZE = 40;

    Point3D m_fixedPos;
    Point3D m_pos3D;
    Point m_pos2D;
    float m_camScale = 1;
    int m_num = 0;
};

/// A depth slot of the ring; it shows whichever planet is at that depth.
class PlanetSprite final : public Sprite {
public:
    static PlanetSprite* createWithSpriteFrame(Planet* planet)
    {
        return make<PlanetSprite>(&PlanetSprite::initWithSpriteFrame, planet);
    }

    /// Shows the planet; fails without one.
    bool initWithSpriteFrame(Planet* planet);

    Planet* getPlanet() const { return m_planet; }
    /// Also takes the planet's picture, place and scale.
    void setPlanet(Planet* planet);

private:
    Ref<Planet> m_planet;
};

} // namespace kivo
