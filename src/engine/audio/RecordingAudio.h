/*
 * Stands in for a real audio backend by turning calls into state that can be read back. Effects
 * are only appended, so an id stays usable for the life of the object. Music is a single record
 * that later calls overwrite.
 */
#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace kivo {

/// Makes no sound, and only notes what would be heard.
class RecordingAudio final : public AudioBackend {
public:
    struct Effect {
        std::string path;
        bool loop = false;
        // The effects volume when playback was requested; a later setEffectsVolume leaves it
        // alone.
        float volume = 0;
        bool stopped = false;
    };

    struct Music {
        /// Empty while stopped.
        std::string path;
        bool paused = false;
        float volume = 1;
    };

    /// Every effect ever played, oldest first.
    const std::vector<Effect>& effects() const { return m_effects; }
    bool areEffectsPaused() const { return m_effectsPaused; }
    const Music& music() const { return m_music; }

    EffectId playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override { m_effectsPaused = true; }
    void resumeAllEffects() override { m_effectsPaused = false; }
    void setEffectsVolume(float volume) override { m_effectsVolume = volume; }

    void playMusic(const std::string& path) override;
    void pauseMusic() override { m_music.paused = true; }
    void resumeMusic() override { m_music.paused = false; }
    // Leaves the volume and the paused flag as they were; the next playMusic clears the flag.
    void stopMusic() override { m_music.path.clear(); }
    void setMusicVolume(float volume) override { m_music.volume = volume; }

private:
    std::vector<Effect> m_effects;
    float m_effectsVolume = 1;
    bool m_effectsPaused = false;
    Music m_music;
};

} // namespace kivo
