/*
 * Holds what a level says about one piece of scenery with two animations: its looks, its place
 * and, for each animation, a name, a frame count and a duration. The fields are independent, and
 * the setters store what they are given without a check. The position lives in the base, so
 * placing the record goes through the inherited setter.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// Scenery with two animations. It is read and kept, but no object is built from it.
class AnimatedObjectData final : public PlacedRecord {
public:
    static AnimatedObjectData* create() { return make<AnimatedObjectData>(); }

    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsVisible(bool visible) { m_isVisible = visible; }
    const std::string& getAnimationStaticName() const { return m_animationStaticName; }
    // Taken by value and moved, so a caller that hands over a temporary pays for no copy of the
    // text.
    void setAnimationStaticName(std::string name) { m_animationStaticName = std::move(name); }
    const std::string& getAnimationAnimatedName() const { return m_animationAnimatedName; }
    void setAnimationAnimatedName(std::string name) { m_animationAnimatedName = std::move(name); }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    /// Degrees.
    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }
    int getNumOfFrameStatic() const { return m_numOfFrameStatic; }
    void setNumOfFrameStatic(int count) { m_numOfFrameStatic = count; }
    float getDurationStatic() const { return m_durationStatic; }
    void setDurationStatic(float value) { m_durationStatic = value; }
    int getNumOfFrameAnimated() const { return m_numOfFrameAnimated; }
    void setNumOfFrameAnimated(int count) { m_numOfFrameAnimated = count; }
    float getDurationAnimated() const { return m_durationAnimated; }
    void setDurationAnimated(float value) { m_durationAnimated = value; }

    // Assigns a fresh record over this one, bases included, so the position goes back to its
    // default as well.
    void resetValues() override { *this = {}; }

private:
    int m_alpha = 0;
    bool m_isVisible = false;
    std::string m_animationStaticName;
    std::string m_animationAnimatedName;
    Size m_size;
    float m_angle = 0;
    int m_numOfFrameStatic = 0;
    float m_durationStatic = 0;
    int m_numOfFrameAnimated = 0;
    float m_durationAnimated = 0;
};

} // namespace kivo
