/*
 * Gives scenes and layers the window's size and keeps a layer's touch listening in step with the
 * stage, signing up once touch is on and the layer has arrived, whichever comes last.
 */
#include "engine/nodes/Layer.h"

#include "engine/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace kivo {

Scene::Scene()
{
    setContentSize(winSize());
    setAnchorPoint({0.5f, 0.5f});
    placeByCorner();
}

Layer::Layer()
{
    setContentSize(winSize());
    setAnchorPoint({0.5f, 0.5f});
    placeByCorner();
}

void Layer::setTouchEnabled(bool enabled)
{
    // Off stage only the flag changes; onEnter acts on it later.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !isOnStage())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().removeListener(*this);
}

void Layer::onEnter()
{
    // Signs up before the children enter, so among equal listeners a parent comes before them.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    TouchDispatcher::shared().removeListener(*this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addStandardListener(*this);
}

} // namespace kivo
