/*
 * Keeps one layer of scenery: its depth, size, parallax factor, priority, transparency, the name
 * of its picture and four UV numbers. The class is left open for GridBackgroundData, which builds
 * on it and copies a whole layer through its assignment operator. A field added here is therefore
 * carried into a grid layer without further code.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// One layer of scenery.
class BackgroundData : public PlacedRecord {
public:
    static BackgroundData* create() { return make<BackgroundData>(); }

    /// The depth, from which the draw order follows.
    float getzPosition() const { return m_zPosition; }
    void setzPosition(float position) { m_zPosition = position; }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    /// The parallax factor.
    Point getMoveFactor() const { return m_moveFactor; }
    void setMoveFactor(Point factor) { m_moveFactor = factor; }
    float getUVw() const { return m_UVw; }
    void setUVw(float value) { m_UVw = value; }
    float getUVx() const { return m_UVx; }
    void setUVx(float value) { m_UVx = value; }
    float getUVy() const { return m_UVy; }
    void setUVy(float value) { m_UVy = value; }
    float getUVz() const { return m_UVz; }
    void setUVz(float value) { m_UVz = value; }
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    /// A path in the assets folder.
    const std::string& getBackgroundName() const { return m_backgroundName; }
    void setBackgroundName(std::string name) { m_backgroundName = std::move(name); }

    // Assigns a fresh BackgroundData, which covers this class and the position in its base. Called
    // on a GridBackgroundData, it leaves the tile counts and the picture's width and height alone.
    void resetValues() override { *this = {}; }

private:
    float m_zPosition = 0;
    Size m_size;
    Point m_moveFactor;
    float m_UVw = 0;
    float m_UVx = 0;
    float m_UVy = 0;
    float m_UVz = 0;
    int m_priority = 0;
    int m_alpha = 0;
    std::string m_backgroundName;
};

} // namespace kivo
