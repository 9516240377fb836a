#pragma once

#include "engine/core/Shared.h"

#include <string>

namespace kivo {

/// What a host may ask of the game, at any time. Until the launch has registered a function for a request, the answer
/// is zero or empty and nothing happens.
class HostRequests final {
public:
    static HostRequests& shared() { return sharedInstanceOf<HostRequests>(); }

    void setGameLevelCallFunc(int (*function)()) { m_currentLevel = function; }
    void setGameLevelUnlockFunc(void (*function)(int)) { m_unlockLevel = function; }
    void setSetKivoDatFunc(void (*function)(const char*)) { m_setSaveText = function; }
    void setGetKivoDatFunc(const char* (*function)()) { m_getSaveText = function; }
    void setGetLevelFromJsonResponseFunc(int (*function)(const char*)) { m_levelFromJson = function; }
    void setGetKivoMusicVolume(float (*function)()) { m_musicVolume = function; }

    int getCurrentLevel() const { return m_currentLevel ? m_currentLevel() : 0; }
    int getLevelFromJsonResponse(const char* json) const { return m_levelFromJson ? m_levelFromJson(json) : 0; }
    std::string getKivoDat() const { return m_getSaveText ? m_getSaveText() : ""; }
    float getKivoMusicVolume() const { return m_musicVolume ? m_musicVolume() : 0; }

    void setUnlockedLevel(int level) const
    {
        if (m_unlockLevel)
            m_unlockLevel(level);
    }

    void setKivoDat(const char* text) const
    {
        if (m_setSaveText)
            m_setSaveText(text);
    }

private:
    int (*m_currentLevel)() = nullptr;
    void (*m_unlockLevel)(int) = nullptr;
    void (*m_setSaveText)(const char*) = nullptr;
    const char* (*m_getSaveText)() = nullptr;
    int (*m_levelFromJson)(const char*) = nullptr;
    float (*m_musicVolume)() = nullptr;
};

} // namespace kivo
