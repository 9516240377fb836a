#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <utility>

namespace kivo {

/// One counted reference. It converts to and from a raw pointer, and may be a member while T is only declared.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pointer(object), m_object(object) { retain(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.get())
    {
    }

    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void retain() const
    {
        if (m_object)
            m_object->retain();
    }

    void swap(Ref& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// A handle that turns null when its object dies. T may be an interface, if what implements it is an Object;
/// an implementer that is no Object is simply pointed at and must outlive the handle.
template <class T>
class Weak final {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_pointer(target)
    {
        if (const auto* object = dynamic_cast<const Object*>(target)) {
            m_lifetime = object->lifetime();
            m_watching = true;
        }
    }
    template <class U>
    Weak(const Ref<U>& target) : Weak(target.get())
    {
    }

    T* get() const { return m_watching && m_lifetime.expired() ? nullptr : m_pointer; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    std::weak_ptr<const void> m_lifetime;
    bool m_watching = false;
};

/// Constructs an object, without calling init; the result is its only reference.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

/// The factory behind every `create`: `make<Coil>(&Coil::initWithData, data)`. Gives null if the initialiser fails.
/// The object lives to the end of the frame, and beyond if a parent or a Ref takes it.
template <class T, class Initialiser, class... Args>
T* make(Initialiser initialise, Args&&... args)
{
    const Ref<T> object = makeRef<T>();
    if (!std::invoke(initialise, *object, std::forward<Args>(args)...))
        return nullptr;
    object->retain();
    ReleasePool::releaseLater(*object);
    return object;
}

template <class T>
T* make()
{
    return make<T>([](T& object) { return object.init(); });
}

} // namespace kivo
