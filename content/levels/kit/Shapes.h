#pragma once

#include "levels/kit/Area.h"

/// Rows of points, for outlines, rails, magnet chains and fireflies alike. Angles are degrees, 0 right and 90 up.
namespace kivo::content::levels {

/// `count` points from `from` to `to`.
Points line(Point from, Point to, int count);

/// `count` points along a leap from `from` to `to` whose middle is `rise` above the straight way.
Points arc(Point from, Point to, double rise, int count);

/// `count` points around a circle, anticlockwise from its top.
Points ring(Point centre, double radius, int count);

/// `count` points along part of a circle, both ends included.
Points bend(Point centre, double radius, double fromDegrees, double toDegrees, int count);

/// `count` points at even distances along a route, both ends included.
Points along(const Points& route, int count);

/// A gentle curve through the points.
Points smooth(const Points& points);

/// A gentle closed outline through the points.
Points rounded(const Points& points);

/// A lumpy closed outline, for boulders and caverns.
Points oval(Point centre, double radiusX, double radiusY);

/// The same route with its walls and overhangs broken up by as much as `depth`. Floors and corners stay as they are.
Points craggy(const Points& route, double depth = 0.9);

/// One row after another: `join({smooth(hill), {{40, 0}}, craggy(cliff)})`.
Points join(const std::vector<Points>& rows);

double lengthOf(const Points& route);

/// Whether the hero can stand on an edge that has the rock on its right hand: slopes up to 53 degrees.
bool isFloor(Point from, Point to);

} // namespace kivo::content::levels
