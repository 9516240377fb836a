/*
 * Stores how a checkpoint looks and how large it is, on top of the position from its base.
 */
#pragma once

#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// A place where the hero comes back to life.
class CheckpointData final : public PlacedRecord {
public:
    static CheckpointData* create() { return make<CheckpointData>(); }

    int getAlpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsVisible(bool visible) { m_isVisible = visible; }
    const std::string& getTextureName() const { return m_textureName; }
    void setTextureName(std::string name) { m_textureName = std::move(name); }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }

    void resetValues() override { *this = {}; }

private:
    // Alpha 0 and not visible: a new or reset record describes something unseen until both are
    // set.
    int m_alpha = 0;
    bool m_isVisible = false;
    std::string m_textureName;
    Size m_size;
};

} // namespace kivo
