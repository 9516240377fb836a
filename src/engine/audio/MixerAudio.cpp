/*
 * Plays sound through SDL_mixer: each effect file is loaded once, kept by path and played on a
 * free voice, while music has a single track of its own. Callers know an effect by a rising id,
 * and m_effectOfVoice links that id to the voice it was given. If the audio device does not open,
 * m_open stays false and requests to play do nothing, so the game runs on in silence.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kivo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int ALL_VOICES = -1;
constexpr int FOREVER = -1;

/// The mixer's steps are coarse: what would round down to silence gets the lowest of them.
int toMixerVolume(float volume)
{
    // With a maximum of 128, a volume of 0.5 gives 64. A volume of 0.001 would round to 0 and
    // becomes 1, and anything above 1 counts as 1.
    return volume > 0 ? std::max(static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)), 1) : 0;
}

class MixerAudio final : public AudioBackend {
public:
    MixerAudio()
        : m_open(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
    {
        if (m_open)
            Mix_AllocateChannels(VOICES);
        else
            logLine("no sound: %s", SDL_GetError());
    }

    // A copy would shut the mixer down a second time.
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ~MixerAudio() override
    {
        // Music and sounds must be freed while the mixer is still open; left to the members' own
        // destructors, that would happen after it closed.
        m_music.reset();
        m_sounds.clear();
        if (m_open)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    EffectId playEffect(const std::string& path, bool loop) override
    {
        // Handed out even if nothing can be played. Ids start at 1, so none matches the 0 of a
        // voice not used yet.
        const EffectId id = ++m_lastId;
        Mix_Chunk* sound = m_open ? decoded(path) : nullptr;
        // Gives -1 when all 32 voices are busy, and the new effect is then left out.
        const int voice = sound ? Mix_GroupAvailable(ALL_VOICES) : -1;
        if (voice >= 0) {
            // Set for each voice as it starts, which is why a new effects volume leaves sounding
            // effects alone.
            Mix_Volume(voice, m_effectsVolume);
            Mix_PlayChannel(voice, sound, loop ? FOREVER : 0);
            m_effectOfVoice[static_cast<std::size_t>(voice)] = id;
        }
        return id;
    }

    void stopEffect(EffectId id) override
    {
        // A voice that was reused holds the newer id, so an old id finds nothing and cannot stop
        // another effect.
        const auto* voice = std::ranges::find(m_effectOfVoice, id);
        if (m_open && voice != m_effectOfVoice.end())
            Mix_HaltChannel(static_cast<int>(voice - m_effectOfVoice.begin()));
    }

    void pauseAllEffects() override
    {
        if (m_open)
            Mix_Pause(ALL_VOICES);
    }

    void resumeAllEffects() override
    {
        if (m_open)
            Mix_Resume(ALL_VOICES);
    }

    void setEffectsVolume(float volume) override { m_effectsVolume = toMixerVolume(volume); }

    void playMusic(const std::string& path) override
    {
        if (!m_open)
            return;
        stopMusic();
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music || Mix_PlayMusic(m_music.get(), FOREVER) != 0)
            reportBadFile(path);
        resumeMusic();
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // Mix_FreeMusic halts a track that is playing, so no separate halt is needed.
    void stopMusic() override { m_music.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    struct Free {
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* decoded(const std::string& path)
    {
        // A file that fails to load keeps its empty entry: it is not read again, but it is
        // reported at each request.
        const auto [entry, isNew] = m_sounds.try_emplace(path);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second)
            reportBadFile(path);
        return entry->second.get();
    }

    bool m_open;
    int m_effectsVolume = MIX_MAX_VOLUME;
    EffectId m_lastId = 0;
    // The last effect given to each voice; it stays after that effect has ended.
    std::array<EffectId, VOICES> m_effectOfVoice = {};
    // Entries are kept until the destructor, so a voice never plays a sound that was freed.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_sounds;
    std::unique_ptr<Mix_Music, Free> m_music;
};

} // namespace

std::unique_ptr<AudioBackend> makeMixerAudio()
{
    return std::make_unique<MixerAudio>();
}

} // namespace kivo
