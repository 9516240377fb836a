#pragma once

#include "engine/core/Shared.h"
#include "engine/nodes/Node.h"

#include <string>

namespace kivo {

/// The notice that is posted when the host's movie has ended.
inline constexpr char VIDEO_PLAYBACK_FINISHED[] = "VideoPlaybackFinished";

/// Has the host play a cut-scene movie, and calls back when it is over.
class MovieManager final : public Object {
public:
    static MovieManager* sharedManager() { return &sharedInstanceOf<MovieManager>(); }

    /// The callback runs only while its target lives, and stays set until it is cleared with two nulls.
    void setDidFinishCallback(std::function<void()> callback, Object* target);
    /// Ignored while a movie plays. If the host cannot play movies, this one ends on the next tick.
    void playMovieWithFileName(const std::string& name, const std::string& extension);

    void moviePlayerDidStartCallback() {}
    void moviePlayerDidFinishCallback();
    void onPressSkipButton() { m_isPlayingMovie = false; }
    void purgeMovieManager() {}

    Object* getDelegate() const { return m_delegate; }
    void setDelegate(Object* delegate) { m_delegate = delegate; }
    const std::function<void()>& getCallback() const { return m_callback; }
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    bool getBIsPlayingMovie() const { return m_isPlayingMovie; }
    void setBIsPlayingMovie(bool playing) { m_isPlayingMovie = playing; }

private:
    Weak<Object> m_delegate;
    std::function<void()> m_callback;
    bool m_isPlayingMovie = false;
};

} // namespace kivo
