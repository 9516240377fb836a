#pragma once

#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"

namespace kivo {

/// A window-sized node that can take touches. Its position is its lower-left corner, but it scales and turns about
/// its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }

    Layer();

    /// A layer listens while this is on and it is on stage, even when hidden or paused.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

    /// A standard listener hears all the touches that no targeted listener swallowed.
    virtual void touchesBegan(TouchSet /*touches*/) {}
    virtual void touchesMoved(TouchSet /*touches*/) {}
    virtual void touchesEnded(TouchSet /*touches*/) {}
    virtual void touchesCancelled(TouchSet /*touches*/) {}

    /// A targeted listener is asked about each new touch, and hears the rest of those it answers true to.
    virtual bool touchBegan(Touch& /*touch*/) { return false; }
    virtual void touchMoved(Touch& /*touch*/) {}
    virtual void touchEnded(Touch& /*touch*/) {}
    virtual void touchCancelled(Touch& /*touch*/) {}

protected:
    /// Signs up as a standard listener, unless overridden.
    virtual void registerWithTouchDispatcher();

private:
    bool m_touchEnabled = false;
};

/// The usual root of a screen, though any node can be one.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }

    Scene();
};

} // namespace kivo
