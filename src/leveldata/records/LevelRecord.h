#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "leveldata/records/KivoDataProtocol.h"

#include <optional>
#include <string>

namespace kivo {

/// Something read from a level file. Lengths and speeds are in game points already, times in seconds.
/// It is shared by its list and by the object built from it, and goes with the last of them.
class LevelRecord : public Object, public KivoDataProtocol {};

template <class T>
using Records = std::vector<Ref<T>>;

/// A record of something that stands somewhere in the level.
class PlacedRecord : public LevelRecord {
public:
    Point getPosition() const { return m_position; }
    void setPosition(Point position) { m_position = position; }

private:
    Point m_position;
};

/// The points of a rail, an outline or a path.
class PointChain {
public:
    /// The count that the file declared; the list itself may since have been edited.
    int getNumOfPoints() const { return m_numOfPoints; }
    void setNumOfPoints(int count) { m_numOfPoints = count; }
    std::vector<Point>& getArrayPoints() { return m_points; }
    const std::vector<Point>& getArrayPoints() const { return m_points; }
    void setArrayPoints(std::vector<Point> points) { m_points = std::move(points); }

    void addPointToArray(Point point) { m_points.push_back(point); }
    void clearAllPoints() { m_points.clear(); }

    /// Nothing for an index outside the list.
    std::optional<Point> getCGPointFromArrayWithIndex(std::size_t index) const
    {
        return index < m_points.size() ? std::optional(m_points[index]) : std::nullopt;
    }

protected:
    void resetPoints() { *this = {}; }

private:
    int m_numOfPoints = 0;
    std::vector<Point> m_points;
};

} // namespace kivo
