#include "engine/core/Object.h"

#include <cassert>
#include <utility>

namespace kivo {

namespace {

/// The count of an object in its destructor: far from zero, so that holding it for a moment cannot free it again.
constexpr int DYING = 1 << 30;

std::size_t liveObjects = 0;
ReleasePool* innermostPool = nullptr;

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    --liveObjects;
}

void Object::release() const
{
    if (--m_references > 0)
        return;
    m_references = DYING;
    m_lifetime.reset();
    delete this;
}

std::weak_ptr<const void> Object::lifetime() const
{
    if (!m_lifetime && m_references < DYING)
        m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

std::size_t Object::liveCount()
{
    return liveObjects;
}

ReleasePool::ReleasePool() : m_outer(std::exchange(innermostPool, this)) {}

ReleasePool::~ReleasePool()
{
    drain();
    innermostPool = m_outer;
}

void ReleasePool::releaseLater(const Object& object)
{
    assert(innermostPool && "objects are made under an Engine or a ReleasePool");
    innermostPool->m_objects.push_back(&object);
}

void ReleasePool::drain()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a destructor may make further objects.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i]->release();
    m_objects.clear();
}

} // namespace kivo
