/*
 * Flashes a coloured sheet by running a stored fade action on it, and tells the delegate when a
 * flash starts and ends. The initialisers build that action, so one must run before
 * flashLightning().
 */
#include "enemies/bosses/LightningLayer.h"

#include "engine/actions/Actions.h"

namespace kivo {

LightningLayer* LightningLayer::initFullScreenWithColor(Color4 color)
{
    setColor(color.rgb());
    setOpacity(0);
    m_actionFlashLightning = act::sequence({act::fadeTo(0.1f, OPAQUE), act::fadeTo(0.2f, 0)});
    return this;
}

LightningLayer* LightningLayer::initWithColor(Color4 color, float width, float height)
{
    initFullScreenWithColor(color);
    setContentSize({width, height});
    m_actionFlashLightning = act::sequence({act::fadeTo(0, OPAQUE), act::delay(0.1f), act::fadeTo(0.1f, 0)});
    return this;
}

// A flash cut short by a new one never reaches its closing call, so a delegate must not count on
// one finish per start.
void LightningLayer::flashLightning()
{
    flashLightningDidStart();
    // Two flashes at once would both step the one action.
    stopAllActions();
    runAction(act::sequence({m_actionFlashLightning, act::call([this] { flashLightningDidFinish(); })}));
}

void LightningLayer::flashLightningDidStart()
{
    if (m_delegate)
        m_delegate->flashLightningDidStart();
}

void LightningLayer::flashLightningDidFinish()
{
    if (m_delegate)
        m_delegate->flashLightningDidFinish();
}

} // namespace kivo
