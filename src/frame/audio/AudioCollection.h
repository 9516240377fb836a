#pragma once

#include "engine/audio/AudioBackend.h"
#include "frame/audio/Sounds.h"

#include <map>
#include <string>

namespace kivo {

/// Plays sounds and music by name at the player's volumes, and remembers which loops are running.
class AudioCollection {
public:
    /// At most one loop runs per key.
    void playSound(const std::string& name, Sound key, bool loop);
    /// Plays at a level from 0 to 1, whatever the effects volume is.
    void playSoundControlled(const std::string& name, float level);
    void stopSound(Sound key);
    /// Only keeps new effects from starting.
    void pauseSound() { m_soundEnabled = false; }
    void resumeSound() { m_soundEnabled = true; }

    /// Plays nothing while the options have the music at step 0.
    void playMusic(const std::string& name);
    void pauseMusic() { AudioBackend::shared().pauseMusic(); }
    void resumeMusic() { AudioBackend::shared().resumeMusic(); }
    void stopMusic() { AudioBackend::shared().stopMusic(); }
    bool getMusicEnabled() const { return m_musicEnabled; }
    void setMusicEnabled(bool enabled);

    /// Each step below 10 halves the volume, and 0 is silence.
    static float getVolumeFromInt(int step);
    void setSoundVolumeWithInt(int step);
    void setMusicVolumeWithInt(int step);
    float getSoundvol() const { return m_soundVolume; }
    void setSoundVolume(float volume) { m_soundVolume = volume; }
    static float getMusicVolume();
    static void setMusicVolume(float volume);

    /// Hooks for a backend that would load its sounds ahead; ours loads them as they are played.
    void reloadAudio() {}
    void finishLoad() {}
    void addSound(const std::string& /*name*/, int /*key*/) {}
    void addMusic(const std::string& /*name*/, int /*key*/) {}

protected:
    void playOnce(const std::string& name);

private:
    std::string m_musicPath;
    std::map<Sound, AudioBackend::EffectId> m_loops;
    float m_soundVolume = 1;
    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
};

} // namespace kivo
