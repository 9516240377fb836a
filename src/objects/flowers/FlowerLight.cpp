/*
 * Makes a flower's light at its smallest radius and widens it tick by tick, from 70 to 350 in 280
 * / 350 = 0.8 seconds.
 */
#include "objects/flowers/FlowerLight.h"

#include "scene/lighting/CLight.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr float FLOWER_LIGHT_RADIUS_MIN = 70;
constexpr float FLOWER_LIGHT_RADIUS_MAX = 350;
constexpr float FLOWER_LIGHT_RADIUS_INC = 350; // points a second

} // namespace

CLight* createFlowerLight(Point position)
{
    CLight* light = CLight::create();
    light->setPos(position);
    light->setRadius(FLOWER_LIGHT_RADIUS_MIN);
    light->setAlpha(1);
    return light;
}

bool growFlowerLight(CLight& light, float dt)
{
    // The cap makes the last step land exactly on 350, whatever dt is.
    light.setRadius(std::min(light.getRadius() + dt * FLOWER_LIGHT_RADIUS_INC, FLOWER_LIGHT_RADIUS_MAX));
    return light.getRadius() >= FLOWER_LIGHT_RADIUS_MAX;
}

} // namespace kivo
