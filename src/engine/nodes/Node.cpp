/*
 * Maintains the scene tree: ownership, drawing order, arrival on stage and placement. The child
 * list owns the nodes in order of adding, while the draw order holds bare pointers to the same
 * nodes by z-order, so adding and removing must keep both in step. Placement setters only mark the
 * transform stale, and the next read rebuilds it. Stage changes flip a flag first and then run the
 * overridable handlers, which carry the change down to the children.
 */
#include "engine/nodes/Node.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

Node::Node() = default;

Node::~Node()
{
    unscheduleAll();
    stopAllActions();
    // Others may still hold a child, which must not keep a pointer to a dead parent.
    for (const Ref<Node>& child : m_children)
        child->m_parent = nullptr;
}

void Node::setPosition(Point position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setScaleXY(float x, float y)
{
    m_scaleX = x;
    m_scaleY = y;
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchorPoint(Point anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    m_transformStale = true;
}

void Node::placeByCorner()
{
    m_placedByCorner = true;
    m_transformStale = true;
}

void Node::setZOrder(int zOrder)
{
    // Sorting waits for the parent's next visit, so many changes cost one sort.
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent)
        m_parent->m_drawOrderStale = true;
}

const Transform& Node::transformToParent() const
{
    if (std::exchange(m_transformStale, false)) {
        // Negated because the rotation counts clockwise.
        const Point heading = m_rotation == 0 ? Point{1, 0} : Point::fromAngle(-toRadians(m_rotation));
        const Point pivot = m_contentSize.at(m_anchor.x, m_anchor.y);
        m_transform.xAxis = heading * m_scaleX;
        m_transform.yAxis = heading.perpendicular() * m_scaleY;
        // Take a size of 100 x 50, a centred anchor, scale 2 and position {10, 10}. The pivot {50,
        // 25} scales to {100, 50}, so the origin is {-90, -40} and the pivot lands on the
        // position. Placed by corner, the origin is {-40, -15} and the pivot stays at {60, 35},
        // where it would be unscaled.
        m_transform.origin = m_position + ((m_placedByCorner ? pivot : Point{}) - m_transform.applyToVector(pivot));
    }
    return m_transform;
}

Transform Node::transformToWorld() const
{
    Transform transform = transformToParent();
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        transform = ancestor->transformToParent() * transform;
    return transform;
}

Node* Node::getChildByTag(int tag) const
{
    // If several children share a tag, the first added is found.
    const auto found = std::ranges::find(m_children, tag, [](const Ref<Node>& child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    // Leaving the old parent may drop the last other reference.
    const Ref<Node> held = child;
    if (!held)
        return;
    // Without cleanup, so timers and actions survive the move.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    m_children.push_back(held);
    // Goes after its equals: a 0 added to -1, 0, 2 lands before the 2. A stale list is unsorted
    // and will be rebuilt anyway.
    if (!m_drawOrderStale)
        m_drawOrder.insert(std::ranges::upper_bound(m_drawOrder, zOrder, {}, &Node::m_zOrder), child);
    if (m_onStage)
        child->enterStage();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Keeps the child alive through its handlers and both erasures.
    const Ref<Node> held = child;
    // Comes before unlinking, so onExit can still reach the parent.
    child->leaveStage();
    if (cleanup)
        child->cleanup();
    child->m_parent = nullptr;
    std::erase(m_drawOrder, child);
    std::erase(m_children, child);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Walks a copy, as each removal shrinks the list. The qualified call bypasses overrides of
    // removeChild.
    for (const Ref<Node>& child : std::vector(m_children))
        Node::removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::cleanup()
{
    unscheduleAll();
    stopAllActions();
    forEachChild(&Node::cleanup);
}

void Node::forEachChild(void (Node::*operation)())
{
    // NOLINTNEXTLINE(modernize-loop-convert): the operation may add children, and is to reach those too.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // Held because the operation may remove the child.
        const Ref<Node> child = m_children[i];
        (child.get()->*operation)();
    }
}

void Node::enterStage()
{
    // The flag is set before onEnter, so a child added by a handler enters through addChild.
    if (std::exchange(m_onStage, true))
        return;
    m_paused = false;
    onEnter();
}

void Node::leaveStage()
{
    if (std::exchange(m_onStage, false))
        onExit();
}

void Node::onEnter()
{
    for (const Ref<Node>& child : std::vector(m_children)) {
        // An earlier child's handler may have taken this node off stage or moved the child
        // elsewhere.
        if (m_onStage && child->m_parent == this)
            child->enterStage();
    }
}

void Node::onExit()
{
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (!m_onStage && child->m_parent == this)
            child->leaveStage();
    }
}

void Node::visit()
{
    if (!m_visible)
        return;
    // Must come before the walk below, which stops its first loop at the first z-order that is not
    // negative.
    if (std::exchange(m_drawOrderStale, false))
        sortDrawOrder();

    Renderer& renderer = Renderer::shared();
    const Transform outer = renderer.transform();
    renderer.setTransform(outer * transformToParent());

    std::size_t next = 0;
    // Negative children go behind the node's own content: with -1, 0 and 3, the order is -1, the
    // node, 0, 3. The Ref keeps each child alive during its visit.
    for (; next < m_drawOrder.size() && m_drawOrder[next]->m_zOrder < 0; ++next)
        Ref(m_drawOrder[next])->visit();
    draw();
    for (; next < m_drawOrder.size(); ++next)
        Ref(m_drawOrder[next])->visit();

    // Siblings must start from the same transform as this node did.
    renderer.setTransform(outer);
}

void Node::sortDrawOrder()
{
    m_drawOrder.assign(m_children.begin(), m_children.end());
    // Stable, so equal children keep their order of adding, as they do when addChild inserts them.
    std::ranges::stable_sort(m_drawOrder, {}, &Node::m_zOrder);
}

} // namespace kivo
