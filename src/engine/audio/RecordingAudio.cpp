/*
 * Keeps a record of playback requests in memory in place of playing them; a missing file is
 * reported but its request is still recorded.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <utility>

namespace kivo {

namespace {

void expectFile(const std::string& path)
{
    if (!files::exists(path))
        reportMissing(path);
}

} // namespace

AudioBackend::EffectId RecordingAudio::playEffect(const std::string& path, bool loop)
{
    expectFile(path);
    m_effects.push_back({path, loop, m_effectsVolume});
    // The id is the list's new length, so the first effect gets 1 and sits at index 0.
    return static_cast<EffectId>(m_effects.size());
}

void RecordingAudio::stopEffect(EffectId id)
{
    if (id > 0 && std::cmp_less_equal(id, m_effects.size()))
        m_effects[static_cast<std::size_t>(id) - 1].stopped = true;
}

void RecordingAudio::playMusic(const std::string& path)
{
    expectFile(path);
    m_music.path = path;
    m_music.paused = false;
}

} // namespace kivo
