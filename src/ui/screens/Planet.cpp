/*
 * Makes planets from picture files and puts a planet's picture, place and scale on a depth slot.
 */
#include "ui/screens/Planet.h"

namespace kivo {

Planet* Planet::create(const std::string& path)
{
    // Used only to load the texture and its rectangle.
    const Sprite* picture = Sprite::create(path);
    return createWithTexture(picture->getTexture(), picture->getTextureRect());
}

bool PlanetSprite::initWithSpriteFrame(Planet* planet)
{
    if (planet)
        setPlanet(planet);
    return planet != nullptr;
}

void PlanetSprite::setPlanet(Planet* planet)
{
    m_planet = planet;
    setDisplayFrame(planet);
    // Copied once, so a planet that moves later must be set again.
    setPosition(planet->getPos2D());
    setScale(planet->getCamScale());
}

} // namespace kivo
