#include "scene/hud/LifeOrbs.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "frame/DeviceManager.h"
#include "scene/hud/HudSprite.h"

namespace kivo {
namespace {

/// Of the window's height.
constexpr float ORB_WIDTH = 0.2f;
/// In orb widths.
constexpr float ORB_SPACING = 0.8f;
/// Until the level starts, as a share of the full scale.
constexpr float WAITING_SIZE = 0.15f;
constexpr float LOST_SCALE = 0.25f;

} // namespace

bool LifeOrbs::init()
{
    const float width = ORB_WIDTH * winSize().height;
    Point position = winSize().at(1, 1) - Point{width, width} / 2;
    for (Orb& orb : m_orbs) {
        orb.lit = createHudSprite("health_orb.png");
        m_fullScale = width / orb.lit->getContentSize().width;
        orb.lit->setScale(WAITING_SIZE * m_fullScale);
        orb.lit->setPosition(position);
        addChild(orb.lit);

        orb.empty = createHudSprite("death_orb.png");
        orb.empty->setScale(DeviceManager::sharedManager()->getBIsHD() ? 0.6f : 0.3f);
        orb.empty->setOpacity(0);
        orb.empty->setPosition(position);
        addChild(orb.empty, 1);

        position.x -= ORB_SPACING * width;
    }
    return Node::init();
}

void LifeOrbs::show(int lives)
{
    for (int index = 0; Orb & orb : m_orbs) {
        if (index++ < lives)
            restore(orb);
        else if (!orb.isLost)
            lose(orb);
    }
}

void LifeOrbs::lose(Orb& orb)
{
    orb.isLost = true;
    orb.lit->runAction(act::sequence({act::scaleTo(0.25f, LOST_SCALE), act::fadeTo(0.1f, 0)}));
    orb.empty->runAction(act::sequence({act::delay(0.25f), act::fadeTo(0.25f, OPAQUE)}));
}

void LifeOrbs::restore(Orb& orb) const
{
    orb.isLost = false;
    orb.lit->stopAllActions();
    orb.lit->setScale(m_fullScale);
    orb.lit->setOpacity(OPAQUE);
    orb.empty->stopAllActions();
    orb.empty->setOpacity(0);
}

} // namespace kivo
