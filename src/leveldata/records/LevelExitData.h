/*
 * Describes one portal: its two pictures, its angle and its size, with the position in the base.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// A portal out of the level.
class LevelExitData final : public PlacedRecord {
public:
    static LevelExitData* create() { return make<LevelExitData>(); }

    const std::string& gettextureName() const { return m_textureName; }
    void settextureName(std::string name) { m_textureName = std::move(name); }
    const std::string& gettextureLightName() const { return m_textureLightName; }
    void settextureLightName(std::string name) { m_textureLightName = std::move(name); }
    float getangle() const { return m_angle; }
    void setangle(float angle) { m_angle = angle; }
    Size getsize() const { return m_size; }
    void setsize(Size size) { m_size = size; }

    /// The position and the size stay.
    void resetValues() override;

private:
    std::string m_textureName;
    std::string m_textureLightName;
    float m_angle = 0;
    // Not touched by a reset, so a record that is to describe another portal needs a new size as
    // well as a new position.
    Size m_size;
};

} // namespace kivo
