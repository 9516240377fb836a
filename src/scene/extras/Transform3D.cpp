/*
 * Keeps a rotation matrix and a translation, and turns the matrix in place by rotating pairs of
 * its entries.
 */
#include "scene/extras/Transform3D.h"

namespace kivo {
namespace {

constexpr std::size_t SIDE = 3;

/// Turns the point (a, b) counter-clockwise.
void turn(float& a, float& b, float degrees)
{
    // Both old values go into the sum before either is overwritten. The point (1, 0) turned by 90
    // degrees becomes (0, 1).
    const Point axis = Point::fromAngle(toRadians(degrees));
    const Point turned = axis * a + axis.perpendicular() * b;
    a = turned.x;
    b = turned.y;
}

} // namespace

Scene* Transform3D::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void Transform3D::translate(Point3D offset)
{
    m_translation = {m_translation.x + offset.x, m_translation.y + offset.y, m_translation.z + offset.z};
}

void Transform3D::turnColumns(Axis from, Axis towards, float degrees)
{
    // rotateZ(90) turns the identity into the rows 0 -1 0, 1 0 0 and 0 0 1.
    for (const Axis row : {X, Y, Z})
        turn(m_rotation[row * SIDE + from], m_rotation[row * SIDE + towards], degrees);
}

void Transform3D::turnRows(Axis from, Axis towards, float degrees)
{
    for (const Axis column : {X, Y, Z})
        turn(m_rotation[from * SIDE + column], m_rotation[towards * SIDE + column], degrees);
}

} // namespace kivo
