/*
 * Turns sound names into asset paths and starts them on the shared backend, at volumes derived
 * from option steps. A loop's id is kept under its key until stopSound takes it out, so a repeated
 * start does nothing. Music keeps its last path, so that enabling it again can start it without a
 * name.
 */
#include "frame/audio/AudioCollection.h"

#include "frame/ResourceUtil.h"
#include "progress/GameSaveManager.h"

#include <algorithm>
#include <cmath>

namespace kivo {
namespace {

constexpr int FULL_VOLUME_STEP = 10;
/// Effects sit below the music: by this share at the same step, and by this factor again as they are played.
constexpr float EFFECTS_SHARE = 0.5f;
constexpr float EFFECTS_FACTOR = 0.7f;
/// A flower's hum stands out from the other loops.
constexpr float FLOWER_LOOP_BOOST = 0.3f;

/// Apart from the player, since the host asks for it without one.
struct MusicVolume {
    float factor = 1;
};

std::string pathOf(const std::string& name)
{
    return ResourceUtil::getFile(name) + ".mp3";
}

AudioBackend::EffectId startEffect(const std::string& name, float volume, bool loop)
{
    // Set before each start, because the level differs from sound to sound. At step 10 an ordinary
    // effect gets 0.5 * 0.7 = 0.35.
    AudioBackend::shared().setEffectsVolume(volume * EFFECTS_FACTOR);
    return AudioBackend::shared().playEffect(pathOf(name), loop);
}

} // namespace

void AudioCollection::playSound(const std::string& name, Sound key, bool loop)
{
    if (!loop) {
        playOnce(name);
    } else if (m_soundEnabled && !m_loops.contains(key)) {
        // A share of the volume, so silence stays silent: at 0.5 the boost is 0.15, and the hum
        // starts from 0.65.
        const float boost = key == Sound::FlowerLightUp ? FLOWER_LOOP_BOOST * m_soundVolume : 0;
        m_loops[key] = startEffect(name, m_soundVolume + boost, true);
    }
}

void AudioCollection::playOnce(const std::string& name)
{
    playSoundControlled(name, m_soundVolume);
}

void AudioCollection::playSoundControlled(const std::string& name, float level)
{
    // Levels above 1 are cut to 1; negative ones become 0.
    if (m_soundEnabled)
        startEffect(name, level > 0 ? std::min(level, 1.0f) : 0, false);
}

void AudioCollection::stopSound(Sound key)
{
    // Extracting also forgets the id, so the key can loop again and a second stop finds nothing.
    if (const auto loop = m_loops.extract(key))
        AudioBackend::shared().stopEffect(loop.mapped());
}

void AudioCollection::playMusic(const std::string& name)
{
    // The option is read at each request. At step 0 the running music is stopped and the new name
    // is not remembered.
    if (GameSaveManager::sharedManager()->retrieveOptionsSaveFile()->getNumBgmVolume() <= 0) {
        setMusicEnabled(false);
        return;
    }
    m_musicPath = pathOf(name);
    setMusicEnabled(true);
}

void AudioCollection::setMusicEnabled(bool enabled)
{
    m_musicEnabled = enabled;
    // Before the first music there is nothing to start or stop, but the flag is kept.
    if (m_musicPath.empty())
        return;
    if (enabled)
        AudioBackend::shared().playMusic(m_musicPath);
    else
        stopMusic();
}

float AudioCollection::getVolumeFromInt(int step)
{
    if (step == 0)
        return 0;
    // Step 9 gives 0.5 and step 8 gives 0.25. Steps from 10 up, and negative ones, give full
    // volume.
    return step > 0 && step < FULL_VOLUME_STEP ? std::ldexp(1.0f, step - FULL_VOLUME_STEP) : 1;
}

void AudioCollection::setSoundVolumeWithInt(int step)
{
    m_soundVolume = EFFECTS_SHARE * getVolumeFromInt(step);
    AudioBackend::shared().setEffectsVolume(m_soundVolume);
}

void AudioCollection::setMusicVolumeWithInt(int step)
{
    setMusicVolume(getVolumeFromInt(step));
    AudioBackend::shared().setMusicVolume(getMusicVolume());
}

float AudioCollection::getMusicVolume()
{
    return sharedInstanceOf<MusicVolume>().factor;
}

void AudioCollection::setMusicVolume(float volume)
{
    sharedInstanceOf<MusicVolume>().factor = volume;
}

} // namespace kivo
