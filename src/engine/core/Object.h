#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kivo {

/// Base of everything that is reference-counted. The count starts at 1, so an object may also be a local or a member.
/// Game code never counts by hand: it holds objects in a Ref and watches them through a Weak.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Second phase of construction, where virtual calls work and failure can be reported.
    virtual bool init() { return true; }

    void retain() const { ++m_references; }
    void release() const;
    int referenceCount() const { return m_references; }

    /// Expires as soon as the object starts to die.
    std::weak_ptr<const void> lifetime() const;

    /// How many objects exist right now; leak checks compare it.
    static std::size_t liveCount();

private:
    mutable int m_references = 1;
    mutable std::shared_ptr<const void> m_lifetime;
};

/// Holds the first reference of newly made objects until it is drained. The engine drains the outermost pool at the
/// end of every frame; a local pool takes over while it exists.
class ReleasePool final {
public:
    ReleasePool();
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    /// Hands one reference to the innermost pool.
    static void releaseLater(const Object& object);
    void drain();

private:
    ReleasePool* m_outer;
    std::vector<const Object*> m_objects;
};

} // namespace kivo
