#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace kivo {

class Node;
class Task;

/// The member function that a timer calls, with or without the elapsed time. It is also the timer's name.
class TimerMethod final {
public:
    template <class T>
    TimerMethod(void (T::*method)(float)) : m_timed(static_cast<void (Node::*)(float)>(method))
    {
    }
    template <class T>
    TimerMethod(void (T::*method)()) : m_plain(static_cast<void (Node::*)()>(method))
    {
    }

    bool operator==(const TimerMethod&) const = default;
    void call(Node& node, float elapsed) const;

private:
    void (Node::*m_timed)(float) = nullptr;
    void (Node::*m_plain)() = nullptr;
};

/// One element of the scene tree: a place, children, and the updates, timers and actions that run while it is on stage.
/// Children are placed from the lower-left corner of its content.
class Node : public Object {
public:
    static constexpr int NO_TAG = -1;

    static Node* create() { return make<Node>(); }

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Placement

    Point getPosition() const { return m_position; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScale(float scale) { setScaleXY(scale, scale); }
    void setScaleX(float x) { setScaleXY(x, m_scaleY); }
    void setScaleY(float y) { setScaleXY(m_scaleX, y); }
    void setScaleXY(float x, float y);

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees);

    /// The point of the content, in fractions of its size, that stands at the position and that it turns about.
    Point getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Point anchor);
    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size);

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// The node's own content, without its children, in the parent's space.
    Rect boundingBox() const { return transformToParent().boundsOf({{}, m_contentSize}); }
    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    Point convertToWorldSpace(Point local) const { return transformToWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return transformToWorld().inverted().apply(world); }

    // The tree

    Node* getParent() const { return m_parent; }
    /// In order of adding.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;

    /// Null is ignored; a child that has another parent leaves it first.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// With `cleanup` the subtree's updates, timers and actions end; without, they wait for its return.
    virtual void removeChild(Node* child, bool cleanup);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeFromParent(bool cleanup = true);
    /// Ends the updates, timers and actions of the whole subtree.
    void cleanup();

    bool isOnStage() const { return m_onStage; }
    /// Once per arrival on stage. An override calls its base, which brings the children on.
    virtual void onEnter();
    virtual void onExit();

    // Drawing

    /// Draws the subtree at once, under the renderer's current transform; may be called by hand.
    virtual void visit();
    virtual void draw() {}

    // Time. Everything started off stage or while paused waits, and nothing started in a tick runs before the next.

    virtual void update(float /*dt*/) {}
    /// Lower priorities run first. Does nothing if the update is already scheduled.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    /// `schedule(&Magnet::pulse, 0.5f)`; an interval of 0 is every frame. A pending timer only changes its interval.
    void schedule(TimerMethod method, float interval = 0) { startTimer(method, interval, true); }
    void scheduleOnce(TimerMethod method, float delay) { startTimer(method, delay, false); }
    void unschedule(TimerMethod method);
    /// Ends the timers and the update.
    void unscheduleAll();

    /// Starts the action from its beginning, also if it is already running.
    void runAction(const ActionRef& action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;

    /// Holds this node's own update, timers and actions, until `resumeTimers` or its next arrival on stage.
    void pauseTimers() { m_paused = true; }
    void resumeTimers() { m_paused = false; }
    bool areTimersRunning() const { return m_onStage && !m_paused; }

    virtual void resumeTimersForHierarchy();
    virtual void pauseTimersForHierarchy();
    /// Whether the node stands still during a cut-scene.
    virtual bool isSoftPausable() const { return false; }
    virtual void softPauseTimersForHierarchy();

protected:
    /// Makes the position that of the content's lower-left corner; the anchor is then only the pivot.
    void placeByCorner();

private:
    friend class Director;
    class Timer;
    class ActionRun;

    void enterStage();
    void leaveStage();
    void sortDrawOrder();
    void forEachChild(void (Node::*operation)());
    void startTimer(TimerMethod method, float interval, bool repeats);

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    int m_zOrder = 0;
    int m_tag = NO_TAG;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_paused = false;
    bool m_placedByCorner = false;
    bool m_drawOrderStale = false;
    mutable bool m_transformStale = false;
    mutable Transform m_transform;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Node*> m_drawOrder;

    Ref<Task> m_update;
    std::vector<Ref<Timer>> m_timers;
    std::vector<Ref<ActionRun>> m_actions;
};

} // namespace kivo
