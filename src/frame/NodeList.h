#pragma once

#include "engine/nodes/Node.h"

#include <iterator>

namespace kivo {

/// An ordered list of nodes that it does not own: one that dies is gone from the list, and the later ones move down.
/// Share a list through a `Ref<NodeList>`.
///
///     for (Magnet* magnet : list.as<Magnet>())
///
/// Such a loop allocates nothing, keeps the current node alive, and survives any change to the list: removed nodes are
/// skipped and added ones are reached. Prefer it to indices, which are counted from the front at every call.
class NodeList final : public Object {
public:
    template <class T>
    class Walk;

    static constexpr int NOT_FOUND = -1;

    /// The nodes that are a T.
    template <class T = Node>
    Walk<T> as() const
    {
        return Walk<T>(*this);
    }
    /// Null if the index is out of range or the node is no T.
    template <class T = Node>
    T* at(int index) const
    {
        return dynamic_cast<T*>(nodeAt(index));
    }
    template <class T = Node>
    T* first() const
    {
        return at<T>(0);
    }
    template <class T = Node>
    T* last() const
    {
        return at<T>(size() - 1);
    }

    int size() const;
    bool empty() const { return !nodeAt(0); }
    int indexOf(const Node* node) const;
    bool contains(const Node* node) const { return indexOf(node) != NOT_FOUND; }

    /// Null is ignored.
    void add(Node* node);
    /// Not during a walk, which would meet its current node again.
    void addFirst(Node& node) { m_slots.emplace(m_slots.begin(), &node); }
    /// Every occurrence.
    void remove(const Node* node);
    void removeFirstOccurrence(const Node* node);
    void removeAt(int index);
    void clear();

private:
    Node* nodeAt(int index) const;

    /// A removal only leaves a gap, so that no walk loses its place; gaps are closed when nobody is walking.
    std::vector<Weak<Node>> m_slots;
    mutable int m_walks = 0;
};

template <class T>
class NodeList::Walk final {
public:
    class Iterator final {
    public:
        explicit Iterator(const NodeList& list) : m_list(&list) { ++*this; }

        T* operator*() const { return m_current; }
        bool operator==(std::default_sentinel_t) const { return !m_current; }

        Iterator& operator++()
        {
            m_current = nullptr;
            while (!m_current && m_next < m_list->m_slots.size()) {
                m_held = m_list->m_slots[m_next++].get();
                m_current = dynamic_cast<T*>(m_held.get());
            }
            return *this;
        }

    private:
        const NodeList* m_list;
        std::size_t m_next = 0;
        Ref<Node> m_held;
        T* m_current = nullptr;
    };

    explicit Walk(const NodeList& list) : m_list(&list) { ++m_list->m_walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { --m_list->m_walks; }

    Iterator begin() const { return Iterator(*m_list); }
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<const NodeList> m_list;
};

} // namespace kivo
