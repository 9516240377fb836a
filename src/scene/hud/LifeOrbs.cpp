/*
 * Shows each life as a lit sprite with an empty one over it at the same place. show() compares the
 * wanted number with each orb's isLost flag and either restores the orb or starts its loss. A loss
 * shrinks the lit sprite and then calls onCallFuncND, which fades one sprite out and the other in.
 */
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
// An absolute scale, unlike the waiting size.
constexpr float LOST_SCALE = 0.25f;

} // namespace

bool LifeOrbs::init()
{
    const float width = ORB_WIDTH * winSize().height;
    // The first orb touches the corner. In a window of 1000 by 600 it is 120 wide and centred at
    // (940, 540), and the next one is centred at x = 844.
    Point position = winSize().at(1, 1) - Point{width, width} / 2;
    for (Orb& orb : m_orbs) {
        orb.lit = createHudSprite("health_orb.png");
        m_fullScale = width / orb.lit->getContentSize().width;
        // The orb stays this small until show() restores it to m_fullScale.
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
    // With two lives, orbs 0 and 1 are restored and orb 2, the leftmost, is lost. The flag keeps a
    // repeated call from starting the same loss again.
    for (int index = 0; index < std::ssize(m_orbs); ++index) {
        if (index < lives)
            restore(m_orbs[index]);
        else if (!m_orbs[index].isLost)
            lose(index);
    }
}

void LifeOrbs::lose(int index)
{
    Orb& orb = m_orbs[index];
    orb.isLost = true;
    orb.lit->stopAllActions();
    orb.lit->runAction(act::sequence(
        {act::scaleTo(0.25f, LOST_SCALE), act::call([this, index] { onCallFuncND(m_orbs[index].lit, index); })}));
}

void LifeOrbs::onCallFuncND(Node* /*orb*/, int index)
{
    if (index < 0 || index >= std::ssize(m_orbs))
        return;
    m_orbs[index].empty->runAction(act::fadeTo(0.25f, OPAQUE));
    m_orbs[index].lit->runAction(act::fadeTo(0.1f, 0));
}

void LifeOrbs::restore(Orb& orb) const
{
    orb.isLost = false;
    // This also drops the callback of a loss still under way, so a life regained in time does not
    // end as an empty orb.
    orb.lit->stopAllActions();
    orb.lit->setScale(m_fullScale);
    orb.lit->setOpacity(OPAQUE);
    orb.empty->stopAllActions();
    orb.empty->setOpacity(0);
}

} // namespace kivo
