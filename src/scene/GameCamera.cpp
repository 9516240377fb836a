/*
 * Shows a part of the world by scaling and shifting a zoom node that holds the target, while the
 * camera's own position is the world point at the centre of the view. Each `updateCam` either
 * follows an object or plays the front step of a queue, never both. Moves made through `moveTo`
 * are first corrected for the dead zone around the followed object and then for the level
 * boundary. The dead zone can be switched off until the object enters it, so that the view glides
 * there instead of jumping.
 */
#include "scene/GameCamera.h"

#include "engine/core/Random.h"
#include "frame/CallbackManager.h"
#include "frame/Constants.h"
#include "frame/util/HelperFuncs.h"

namespace kivo {
namespace {

constexpr float SEQUENCE_SPEED = CAMERA_FOLLOW_SPEED_LEVEL_EXIT * 0.5f;

} // namespace

bool GameCamera::init()
{
    m_zoomNode = makeRef<NodePauseResume>();
    resetFollow();
    CallbackManager::sharedInstance()->registerEvent(EVENT_SEQUENCE_DID_FINISH);
    return NodePauseResume::init();
}

// Drops the target without handing it back to its former parent, unlike `setNewTarget`. The camera
// size, the boundary and the dead zone settings stay.
void GameCamera::resetCamera()
{
    resetFollow();
    disableCameraShake();
    m_target = nullptr;
    m_zoomNode->removeFromParent();
    m_zoomNode->removeAllChildrenWithCleanup(true);
    m_sequence.clear();
    m_sequenceState = SequenceState::Idle;
}

void GameCamera::updateCam(float dt)
{
    if (m_shakeEnabled)
        shake();

    if (m_sequenceState == SequenceState::Idle)
        follow(dt);
    else if (!m_sequence.empty())
        advanceSequence(dt);
}

// The view

void GameCamera::setNewTarget(Node* target)
{
    if (!target)
        return;

    // Keeps the target alive while it has no parent. It may also be the old target, which is then
    // put back beside the zoom node and taken up again below.
    const Ref<Node> held = target;
    if (const Ref<Node> oldTarget = m_target.get()) {
        // The parent must be read before the zoom node leaves it; the old target goes back there.
        Node* parent = m_zoomNode->getParent();
        m_zoomNode->removeFromParent(false);
        oldTarget->removeFromParent(false);
        if (parent)
            parent->addChild(oldTarget);
    }

    m_target = target;
    m_zoomNode->removeFromParent();
    // The zoom node takes its place under the target's parent while that parent is still known.
    // Afterwards the order is parent, zoom node, target.
    if (Node* parent = target->getParent())
        parent->addChild(m_zoomNode);
    target->removeFromParent(false);
    m_zoomNode->addChild(target);
    resetFollow();
}

void GameCamera::setCamHeight(float height)
{
    // An aspect ratio of 0 means that the sides are independent, and the width stays. With a ratio
    // of 1.5, a height of 320 gives a width of 480.
    m_camSize = {m_aspectRatio != 0 ? height * m_aspectRatio : m_camSize.width, height};
    updateZoom();
}

void GameCamera::setCamWidth(float width)
{
    m_camSize = {width, m_aspectRatio != 0 ? width / m_aspectRatio : m_camSize.height};
    updateZoom();
}

void GameCamera::setCamSize(Size size)
{
    m_camSize = size;
    // Gives up the fixed ratio, so a later `setCamHeight` or `setCamWidth` changes one side only.
    m_aspectRatio = 0;
    updateZoom();
}

void GameCamera::updateZoom()
{
    // A view 240 wide on a screen 480 wide gives a scale of 2. Neither side of the view may be 0.
    // The zoom node's position is left for the next `moveTo`.
    m_zoomNode->setScaleXY(m_screenDim.width / m_camSize.width, m_screenDim.height / m_camSize.height);
}

bool GameCamera::checkTargetInsideCamera() const
{
    return m_objFollowed && checkPointInsideCamera(m_objFollowed->getPosition());
}

Point GameCamera::convertCamToWorld(Point screen) const
{
    // With a view 240 wide on a screen 480 wide, screen x 100 lies 50 world units right of the
    // view's left edge.
    return getCamRect().origin +
           Point{screen.x * m_camSize.width / m_screenDim.width, screen.y * m_camSize.height / m_screenDim.height};
}

Point GameCamera::convertWorldToCam(Point world) const
{
    const Point inView = world - getCamRect().origin;
    return {inView.x * m_screenDim.width / m_camSize.width, inView.y * m_screenDim.height / m_camSize.height};
}

// Draws a node that is not under the zoom node as if it were. Position and scale are changed for
// the one visit and then put back.
void GameCamera::drawAsSeen(Node& node) const
{
    const Point position = node.getPosition();
    const Point scale{node.getScaleX(), node.getScaleY()};
    const Point zoom = getZoomScale();
    node.setPosition(convertWorldToCam(position));
    node.setScaleXY(scale.x * zoom.x, scale.y * zoom.y);
    node.visit();
    node.setScaleXY(scale.x, scale.y);
    node.setPosition(position);
}

// Moving

void GameCamera::setPosition(Point position)
{
    // This comes before the move: with the trap on, it switches the dead zone off, which would
    // otherwise pull the view back to the followed object.
    startTrapFollowedOnEnter();
    moveTo(position);
}

void GameCamera::moveTo(Point point)
{
    const Point center = adjustPosition(point);
    const Point zoom = getZoomScale();
    Node::setPosition(center);
    // Brings the world point `center` to the middle of the screen. With a screen 480 wide, zoom 2
    // and center x 300, the node goes to 240 - 600 = -360, and 300 * 2 - 360 is 240 again.
    m_zoomNode->setPosition(m_screenDim.center() - Point{center.x * zoom.x, center.y * zoom.y});
}

// Works on the view's corner and returns its centre. The boundary comes last, so it wins over the
// dead zone.
Point GameCamera::adjustPosition(Point wanted) const
{
    Point corner = wanted - m_camSize.center();
    if (m_followBoundActive && m_followEnabled && m_objFollowed) {
        const Rect zone = deadZoneInView();
        corner = HelperFuncs::mmAdjustRectToPoint({corner + zone.origin, zone.size}, m_objFollowed->getPosition()) -
                 zone.origin;
    }
    if (m_boundaryEnabled) {
        // The corner's room to move is the boundary less the view: 1000 wide with a view of 480
        // leaves 520.
        const Size play{m_boundRect.size.width - m_camSize.width, m_boundRect.size.height - m_camSize.height};
        corner = HelperFuncs::mmAdjustPointToRect(corner, {m_boundRect.origin, play});
    }
    return corner + m_camSize.center();
}

void GameCamera::setBoundRect(const Rect& rect)
{
    m_boundRect = RectStandardize(rect);
    m_boundaryEnabled = true;
}

// Following

void GameCamera::follow(float dt)
{
    if (!m_objFollowed || !m_followEnabled)
        return;
    const Point goal = m_objFollowed->getPosition();
    // Done before the move, so that the zone already holds for this frame's step.
    if (m_waitingForEntry)
        closeTrapOn(goal);
    moveBy(HelperFuncs::mmMoveToWithinTime(getPosition(), goal, m_followTime, dt));
}

void GameCamera::closeTrapOn(Point point)
{
    if (getCamFollowBoundRect().contains(point)) {
        m_waitingForEntry = false;
        m_followBoundActive = true;
    }
}

void GameCamera::followObj(Node* node, float seconds)
{
    if (m_objFollowed != node)
        m_objFollowed = node;
    m_followTime = seconds;
    enableFollow(node != nullptr);
}

void GameCamera::enableFollow(bool enabled)
{
    m_followEnabled = enabled;
    if (enabled && m_objFollowed)
        startTrapFollowedOnEnter();
}

void GameCamera::resetFollow()
{
    followObj(nullptr, CAMERA_FOLLOWSPEED);
    m_waitingForEntry = false;
}

void GameCamera::setFollowBoundRect(const Rect& rect, Size size)
{
    // Kept relative to `size` and scaled to the camera size at each use, so the zone changes along
    // with the zoom.
    m_followBoundRect = HelperFuncs::mmNormalizeRect(RectStandardize(rect), size);
    m_followBoundActive = true;
}

Rect GameCamera::deadZoneInView() const
{
    return HelperFuncs::mmScaleRect(m_followBoundRect, m_camSize);
}

Rect GameCamera::getCamFollowBoundRect() const
{
    const Rect zone = deadZoneInView();
    return {getCamRect().origin + zone.origin, zone.size};
}

// Switching on starts a new wait at once. Switching off leaves a running wait or an active zone as
// it is.
void GameCamera::setEnableTrapOnEnter(bool enabled)
{
    m_trapOnEnter = enabled;
    startTrapFollowedOnEnter();
}

void GameCamera::startTrapFollowedOnEnter()
{
    if (m_trapOnEnter)
        enableFollowBoundOnObjEnter();
}

void GameCamera::enableFollowBoundOnObjEnter()
{
    // An active zone would move the view to the object at once, so it stays off until
    // `closeTrapOn` finds the point inside.
    m_followBoundActive = false;
    m_waitingForEntry = true;
}

// Shaking

void GameCamera::enableCameraShakeWithIntensity(Point intensity)
{
    resetShakePosition();
    m_shakeOffset = {};
    m_shakeIntensity = intensity;
    m_shakeEnabled = true;
}

void GameCamera::disableCameraShake()
{
    // Enabling with zero intensity clears the offset but also sets the flag, so the flag is
    // cleared after it.
    enableCameraShakeWithIntensity({});
    m_shakeEnabled = false;
}

void GameCamera::shake()
{
    resetShakePosition();
    Random& random = Random::shared();
    m_shakeOffset = {random.signedUnit() * m_shakeIntensity.x, random.signedUnit() * m_shakeIntensity.y};
    // Goes past `moveTo`, so the offset is not held within the boundary and does not restart the
    // trap.
    Node::setPosition(getPosition() + m_shakeOffset);
}

// Sequences

void GameCamera::addSequencefromPoint(Point from, Point to)
{
    // `from` serves only to work out the time; the journey itself starts wherever the camera is.
    m_sequence.push_back({to, from.distanceTo(to) / SEQUENCE_SPEED});
}

void GameCamera::addSequenceDelay(float seconds)
{
    // The goal is a marker that `advanceSequence` compares with, not a place to travel to.
    m_sequence.push_back({CAMERA_SEQUENCE_FOCUS, seconds});
}

void GameCamera::addSequenceExecuteEvent(std::string_view event)
{
    m_sequence.push_back({CAMERA_SEQUENCE_PERFORM_CALLBACK, -1, std::string(event)});
}

// Plays the front step. A delay or event takes one frame just to change the state, and acts from
// the next frame on.
void GameCamera::advanceSequence(float dt)
{
    // A copy, since an event's callbacks may change the sequence.
    const Step step = m_sequence.front();
    switch (m_sequenceState) {
    case SequenceState::Running:
        if (step.goal == CAMERA_SEQUENCE_FOCUS)
            m_sequenceState = SequenceState::Delay;
        else if (step.goal == CAMERA_SEQUENCE_PERFORM_CALLBACK)
            m_sequenceState = SequenceState::Event;
        else
            travel(step, dt);
        break;
    case SequenceState::Delay:
        // Counts down in the queue itself, since `step` is a copy and would lose the time.
        if ((m_sequence.front().seconds -= dt) <= 0)
            finishStep();
        break;
    // The step is not finished here: the callbacks run again each frame until the state changes.
    // Continue then drops the step in the next frame.
    case SequenceState::Event: CallbackManager::sharedInstance()->executeCallbacksForEvent(step.event); break;
    case SequenceState::Continue: finishStep(); break;
    case SequenceState::Idle: break;
    }
}

void GameCamera::travel(const Step& step, float dt)
{
    closeTrapOn(step.goal);
    moveBy(HelperFuncs::mmMoveToWithinTime(getPosition(), step.goal, step.seconds, dt));
    // The step ends when the goal is in view, not when it is centred, so a goal near the boundary
    // can still be reached.
    if (!checkPointInsideCamera(step.goal))
        return;

    finishStep();
    if (m_sequence.empty()) {
        setEnableTrapOnEnter(true);
        // Must follow `finishStep`, which sets Running. The callbacks come last, so that nothing
        // here overwrites what they change.
        m_sequenceState = SequenceState::Idle;
        CallbackManager::sharedInstance()->executeCallbacksForEvent(EVENT_SEQUENCE_DID_FINISH);
    }
}

void GameCamera::finishStep()
{
    m_sequence.pop_front();
    m_sequenceState = SequenceState::Running;
}

} // namespace kivo
