#pragma once

#include "engine/core/Shared.h"
#include "frame/NodePauseResume.h"

#include <deque>
#include <string>

namespace kivo {

/// The nominal view, in world units. Its height is the same on every screen.
inline constexpr float CAMERA_SIZE_X = 515.9f;
inline constexpr float CAMERA_SIZE_Y = 290.5f;

/// Decides which part of the world is shown. Its position is the centre of the view; it is never in the tree, but
/// wraps its target in a node that it scales and moves. "Cam" coordinates are window pixels from the lower left.
class GameCamera final : public NodePauseResume {
public:
    static GameCamera* sharedCamera() { return &sharedInstanceOf<GameCamera>(); }

    bool init() override;
    void updateCam(float dt);
    /// Lets go of the last level.
    void resetCamera();

    // The view

    /// The node that holds the world; it must have a parent.
    void setNewTarget(Node* target);
    void setScreenDim(Size size) { m_screenDim = size; }
    /// Width over height; with 0 the two are set independently.
    void setAspectRatio(float ratio) { m_aspectRatio = ratio; }
    void setCamHeight(float height);
    void setCamWidth(float width);
    void setCamSize(Size size);
    Size getCamSize() const { return m_camSize; }
    void updateZoom();
    Point getZoomScale() const { return {m_zoomNode->getScaleX(), m_zoomNode->getScaleY()}; }

    Rect getCamRect() const { return Rect::around(getPosition(), m_camSize); }
    /// The view, half as large again.
    Rect getCamRectSafe() const { return Rect::around(getPosition(), m_camSize * 1.5f); }
    Rect getCamRectTest() const { return {getCamRect().origin, m_camSize * 0.25f}; }
    bool checkPointInsideCamera(Point point) const { return getCamRect().contains(point); }
    bool checkTargetInsideCamera() const;
    Point convertCamToWorld(Point screen) const;
    Point convertWorldToCam(Point world) const;
    /// Draws a node of the world into the window-sized picture that is open, where and as large as it is on screen.
    void drawAsSeen(Node& node) const;

    // Moving

    void setPosition(Point position) override;
    /// As near to the point as the dead zone and the bounds allow.
    void moveTo(Point point);
    void moveBy(Point offset) { moveTo(getPosition() + offset); }
    const Rect& getBoundRect() const { return m_boundRect; }
    void setBoundRect(const Rect& rect);
    void enableBoundary(bool enabled) { m_boundaryEnabled = enabled; }

    // Following

    /// Each frame covers dt / `seconds` of the way that is left. Null stops following.
    void followObj(Node* node, float seconds);
    void enableFollow(bool enabled);
    void resetFollow();
    Node* getObjFollowed() const { return m_objFollowed; }
    void setObjFollowed(Node* node) { m_objFollowed = node; }
    float getFollowSpeed() const { return m_followSpeed; }
    void setFollowSpeed(float speed) { m_followSpeed = speed; }

    /// The dead zone, which the followed node cannot leave, as a part of a view of the given size.
    void setFollowBoundRect(const Rect& rect, Size size);
    Rect getCamFollowBoundRect() const;
    /// Whether, each time following starts, the dead zone waits until the followed node has come into it.
    void setEnableTrapOnEnter(bool enabled);
    void startTrapFollowedOnEnter();
    void enableFollowBoundOnObjEnter();

    // Shaking

    void enableCameraShakeWithIntensity(Point intensity);
    void disableCameraShake();
    void resetShakePosition() { Node::setPosition(getPosition() - m_shakeOffset); }
    void shake();

    // Scripted sequences, during which nothing is followed

    /// A move that ends as soon as `to` is in view.
    void addSequencefromPoint(Point from, Point to);
    void addSequenceDelay(float seconds);
    /// Fires the event every frame, until `continueSequence` is called.
    void addSequenceExecuteEvent(std::string_view event);
    void runSequence() { m_sequenceState = SequenceState::Running; }
    void continueSequence() { m_sequenceState = SequenceState::Continue; }

private:
    enum class SequenceState { Idle, Delay, Running, Event, Continue };

    struct Step {
        /// Or one of the two markers, for a delay or an event.
        Point goal;
        float seconds = 0;
        std::string event = {};
    };

    Point adjustPosition(Point wanted) const;
    Rect deadZoneInView() const;
    void follow(float dt);
    void closeTrapOn(Point point);
    void advanceSequence(float dt);
    void travel(const Step& step, float dt);
    void finishStep();

    Weak<Node> m_target;
    Ref<Node> m_zoomNode;
    Size m_camSize;
    Size m_screenDim;
    float m_aspectRatio = 0;
    Rect m_boundRect{{}, {1, 1}};
    bool m_boundaryEnabled = false;

    Weak<Node> m_objFollowed;
    bool m_followEnabled = false;
    float m_followTime = 0;
    float m_followSpeed = 0;
    /// In fractions of the view.
    Rect m_followBoundRect;
    bool m_followBoundActive = false;
    bool m_waitingForEntry = false;
    bool m_trapOnEnter = false;

    bool m_shakeEnabled = false;
    Point m_shakeOffset;
    Point m_shakeIntensity;

    std::deque<Step> m_sequence;
    SequenceState m_sequenceState = SequenceState::Idle;
};

} // namespace kivo
