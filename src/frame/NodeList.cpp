/*
 * Keeps weak slots in order and hides the gaps that dead or removed nodes leave, so an index
 * counts live nodes, not slots. Removal empties a slot in place. Gaps are closed only by an
 * addition while no walk is open.
 */
#include "frame/NodeList.h"

#include <algorithm>

namespace kivo {

int NodeList::size() const
{
    return static_cast<int>(std::ranges::count_if(m_slots, [](const Weak<Node>& slot) { return slot.get(); }));
}

int NodeList::indexOf(const Node* node) const
{
    int index = 0;
    for (const Node* listed : m_slots) {
        if (!listed)
            continue;
        if (listed == node)
            return index;
        ++index;
    }
    return NOT_FOUND;
}

Node* NodeList::nodeAt(int index) const
{
    // Indices come from files too; a negative one names nothing, and counting it down would overflow.
    if (index < 0)
        return nullptr;
    for (Node* node : m_slots) {
        // The index drops only at live nodes: with slots A, gap, B, index 1 passes A, leaves the
        // gap uncounted and finds B at 0.
        if (node && index-- == 0)
            return node;
    }
    return nullptr;
}

void NodeList::add(Node* node)
{
    if (!node)
        return;
    // A walk remembers a slot position, so erasing gaps before it would make the walk skip nodes.
    if (m_walks == 0)
        std::erase_if(m_slots, [](const Weak<Node>& slot) { return !slot; });
    m_slots.emplace_back(node);
}

void NodeList::remove(const Node* node)
{
    for (Weak<Node>& slot : m_slots) {
        if (slot == node)
            slot = nullptr;
    }
}

void NodeList::removeFirstOccurrence(const Node* node)
{
    removeAt(indexOf(node));
}

void NodeList::removeAt(int index)
{
    if (index < 0)
        return;
    for (Weak<Node>& slot : m_slots) {
        if (slot && index-- == 0) {
            slot = nullptr;
            return;
        }
    }
}

void NodeList::clear()
{
    std::ranges::fill(m_slots, Weak<Node>());
}

} // namespace kivo
