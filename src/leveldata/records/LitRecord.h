/*
 * Holds the looks that several kinds of object share: transparency, visibility, size, angle and
 * two picture names, one of them for the lit state. Derived records add their own fields, while
 * this class gives storage and accessors with no logic that links one field to another. Setting
 * the lit flag, for instance, leaves the light percentage as it was.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// The looks that walls, flowers, creatures and enemies are described by: a picture, and another for when lit.
class LitRecord : public PlacedRecord {
public:
    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsVisible(bool visible) { m_isVisible = visible; }
    bool getToLight() const { return m_toLight; }
    void setToLight(bool on) { m_toLight = on; }
    float getLightPercent() const { return m_lightPercent; }
    void setLightPercent(float percent) { m_lightPercent = percent; }
    const std::string& getTextureName() const { return m_textureName; }
    void setTextureName(std::string name) { m_textureName = std::move(name); }
    const std::string& getTextureLightName() const { return m_textureLightName; }
    void setTextureLightName(std::string name) { m_textureLightName = std::move(name); }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    /// Degrees.
    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }

    // Assigns this class and its bases, position included. A derived class that adds fields needs
    // an override of its own, or they keep their values.
    void resetValues() override { *this = {}; }

private:
    int m_alpha = 0;
    bool m_isVisible = false;
    bool m_toLight = false;
    float m_lightPercent = 0;
    std::string m_textureName;
    std::string m_textureLightName;
    Size m_size;
    float m_angle = 0;
};

} // namespace kivo
