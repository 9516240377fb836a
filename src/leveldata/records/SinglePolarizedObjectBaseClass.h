/*
 * Stores the polarity, timing, light, picture and angle settings that the polarized records share.
 * It is plain storage: the numeric setters neither check nor clamp, so a range such as -1, 0 or 1
 * for the polarity has to be kept by whoever fills the record. The fields are independent of one
 * another, so they can be set in any order.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// What magnets, coils, cannons, polygons and bridges have in common.
class SinglePolarizedObjectBaseClass : public PlacedRecord {
public:
    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    /// -1, 0 or 1.
    float getPolarity() const { return m_polarity; }
    void setPolarity(float polarity) { m_polarity = polarity; }
    /// The strength of the pull or push.
    float getPolarityFactor() const { return m_polarityFactor; }
    void setPolarityFactor(float factor) { m_polarityFactor = factor; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsVisible(bool visible) { m_isVisible = visible; }
    bool getIsActivable() const { return m_isActivable; }
    void setIsActivable(bool activable) { m_isActivable = activable; }
    /// Whether the polarity goes on and off by the three times below.
    bool getIsPolarityTimed() const { return m_isPolarityTimed; }
    // Changes the flag alone. The on, off and decal times keep their values, so they may be filled
    // in before or after it.
    void setIsPolarityTimed(bool timed) { m_isPolarityTimed = timed; }
    float getPolarityOnDuration() const { return m_polarityOnDuration; }
    void setPolarityOnDuration(float duration) { m_polarityOnDuration = duration; }
    float getPolarityOffDuration() const { return m_polarityOffDuration; }
    void setPolarityOffDuration(float duration) { m_polarityOffDuration = duration; }
    float getPolarityDecal() const { return m_polarityDecal; }
    void setPolarityDecal(float decal) { m_polarityDecal = decal; }
    bool getIsToLight() const { return m_isToLight; }
    void setIsToLight(bool on) { m_isToLight = on; }
    float getLightPercent() const { return m_lightPercent; }
    void setLightPercent(float percent) { m_lightPercent = percent; }
    // The reference is to the field itself, so a later setTextureName() or resetValues() changes
    // what the holder sees. Copy the string to keep the old name.
    const std::string& getTextureName() const { return m_textureName; }
    // Taken by value and moved in, so a temporary string is handed over without copying its
    // characters.
    void setTextureName(std::string name) { m_textureName = std::move(name); }
    const std::string& getTextureLightName() const { return m_textureLightName; }
    void setTextureLightName(std::string name) { m_textureLightName = std::move(name); }
    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }

    void resetValues() override;

private:
    // These starting values match what resetValues() writes; a change to one belongs in both
    // places.
    int m_alpha = 0;
    float m_polarity = 0;
    float m_polarityFactor = 0;
    bool m_isVisible = false;
    bool m_isActivable = false;
    bool m_isPolarityTimed = false;
    float m_polarityOnDuration = 0;
    float m_polarityOffDuration = 0;
    float m_polarityDecal = 0;
    bool m_isToLight = false;
    float m_lightPercent = 0;
    std::string m_textureName;
    std::string m_textureLightName;
    float m_angle = 0;
};

} // namespace kivo
