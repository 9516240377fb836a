#pragma once

#include "frame/LayerPauseResume.h"

#include <array>

namespace kivo {

struct Point3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// An orientation and a place in space. It cannot draw, so it refuses to become a layer.
class Transform3D final : public LayerPauseResume {
public:
    /// In row order.
    using Matrix = std::array<float, 9>;

    static Transform3D* create() { return make<Transform3D>(); }
    static Scene* scene();

    bool init() override { return false; }

    Matrix& getRotMatrixRef() { return m_rotation; }
    Point3D getTranslation() const { return m_translation; }
    void translate(Point3D offset);

    /// In degrees, about the fixed axes.
    void rotateX(float degrees) { turnColumns(Y, Z, degrees); }
    void rotateY(float degrees) { turnColumns(Z, X, degrees); }
    void rotateZ(float degrees) { turnColumns(Y, X, degrees); }

    /// In degrees, about the matrix's own axes.
    void locRotateX(float degrees) { turnRows(Z, Y, degrees); }
    void locRotateY(float degrees) { turnRows(X, Z, degrees); }
    void locRotateZ(float degrees) { turnRows(X, Y, degrees); }

private:
    enum Axis : std::size_t { X, Y, Z };

    void turnColumns(Axis from, Axis towards, float degrees);
    void turnRows(Axis from, Axis towards, float degrees);

    Matrix m_rotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Point3D m_translation;
};

} // namespace kivo
