/*
 * Reuses a fixed ring of lights, with m_newest marking the latest. initTrail creates them and must
 * run before anything else.
 */
#include "objects/hero/HeroTrail.h"

#include "objects/hero/HeroTuning.h"
#include "scene/lighting/CLight.h"

#include <algorithm>

namespace kivo {

void HeroTrail::initTrail(Point position)
{
    for (Ref<CLight>& light : m_lights) {
        if (!light) {
            light = CLight::create();
            light->setbIsHeroLight(true);
        }
        light->setPos(position);
        light->setRadius(0);
        light->setAlpha(1);
    }
    m_timer = 0;
    m_newest = 0;
    kindleNewest(position);
}

std::vector<CLight*> HeroTrail::getLights() const
{
    return {m_lights.begin(), m_lights.end()};
}

void HeroTrail::fade(float dt, float haste)
{
    for (CLight* light : m_lights) {
        if (!light->getbVisible())
            continue;
        if (light->getRadius() > HERO_LTRAIL_MIN_RADIUS) {
            // At haste 1, a light shrinks from 65.625 to 17.5 in about 0.34 s and then goes dark,
            // shortly before its alpha would run out at 0.4 s.
            const float radius = light->getRadius() - dt * HERO_LTRAIL_DEC_RADIUS * haste;
            light->setRadius(std::max(radius, HERO_LTRAIL_MIN_RADIUS));
            light->setbVisible(radius > HERO_LTRAIL_MIN_RADIUS);
        }
        light->setAlpha(std::max(light->getAlpha() - dt * HERO_LTRAIL_DEC_ALPHA * haste, HERO_LTRAIL_MIN_ALPHA));
    }
}

void HeroTrail::emit(float dt, Point position)
{
    m_timer += dt;
    if (m_timer < HERO_LTRAIL_TIMER)
        return;
    // Keeps the remainder, so the rhythm holds: 0.036 leaves 0.006. At most one light drops per
    // call.
    m_timer -= HERO_LTRAIL_TIMER;
    // After the last index comes 0, so the oldest light is reused.
    m_newest = (m_newest + 1) % m_lights.size();
    kindleNewest(position);
}

void HeroTrail::blink(Point position, bool lit)
{
    kindleNewest(position);
    // Has to follow kindleNewest, which switches the light on.
    m_lights[m_newest]->setbVisible(lit);
}

void HeroTrail::kindleNewest(Point position)
{
    CLight& light = *m_lights[m_newest];
    light.setRadius(HERO_LTRAIL_MAXRADIUS / 2);
    light.setAlpha(1);
    light.setPos(position);
    light.setbVisible(true);
}

} // namespace kivo
