#pragma once

#include <string>

namespace kivo {

/// Plays ".mp3" files by path: any number of effects and one looping music track. A bad file is silent.
class AudioBackend {
public:
    using EffectId = int;

    static AudioBackend& shared();

    virtual ~AudioBackend() = default;

    /// Plays at the effects volume of this moment.
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// From 0 to 1; effects that are already sounding keep theirs.
    virtual void setEffectsVolume(float volume) = 0;

    /// Sounds even if the last track was left paused.
    virtual void playMusic(const std::string& path) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1; acts at once and holds for later tracks.
    virtual void setMusicVolume(float volume) = 0;
};

} // namespace kivo
