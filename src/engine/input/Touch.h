#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <span>

namespace kivo {

/// One finger: the same object from its landing to its lifting. Locations are window pixels from the lower left.
class Touch final : public Object {
public:
    Touch(int id, Point location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getId() const { return m_id; }
    Point getStartLocation() const { return m_start; }
    Point getPreviousLocation() const { return m_previous; }
    Point getLocation() const { return m_location; }

    void moveTo(Point location)
    {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

using TouchSet = std::span<Touch* const>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger as the host reports it.
struct TouchPoint {
    int id = 0;
    Point location = {};
};

} // namespace kivo
