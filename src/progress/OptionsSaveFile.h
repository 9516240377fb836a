#pragma once

#include "progress/BaseSerialize.h"

namespace kivo {

/// The player's options. Volumes are steps from 0 to 10.
class OptionsSaveFile final : public BaseSerialize {
public:
    bool initWithDefaultValues()
    {
        *this = {};
        return true;
    }

    int getNumSfxVolume() const { return m_numSfxVolume; }
    void setNumSfxVolume(int step) { m_numSfxVolume = step; }
    int getNumBgmVolume() const { return m_numBgmVolume; }
    void setNumBgmVolume(int step) { m_numBgmVolume = step; }
    bool getBIsJoystickFixed() const { return m_bIsJoystickFixed; }
    void setBIsJoystickFixed(bool fixed) { m_bIsJoystickFixed = fixed; }
    bool getBIsControlSchemeLeftMovement() const { return m_bIsControlSchemeLeftMovement; }
    void setBIsControlSchemeLeftMovement(bool left) { m_bIsControlSchemeLeftMovement = left; }

    void Serialize(std::string_view key, SaveDocument& document) const override;
    void Deserialize(std::string_view key, const SaveDocument& document) override;

private:
    template <class Self, class Visitor>
    static void forEachStoredField(Self& self, Visitor visit);

    int m_numSfxVolume = 7;
    int m_numBgmVolume = 8;
    bool m_bIsJoystickFixed = true;
    bool m_bIsControlSchemeLeftMovement = true;
};

} // namespace kivo
