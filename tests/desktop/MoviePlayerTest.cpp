/*
 * Plays movies in a headless window while SDL's disk audio driver writes their sound to a file, so
 * that audibility can be judged from bytes. isHeard runs playMovie on the test's own thread, while
 * a second thread watches the file grow and then taps until the movie gives way. The recording
 * sits in a temporary folder that is built before the window and outlives it.
 */
#include "desktop/MoviePlayer.h"

#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <thread>

namespace kivo::test {
namespace {

constexpr char INTRO[] = KIVO_PACK_DIR "/intro.mov";

/// An off-screen window, and a sound device that is a file.
class Movies : public testing::Test {
protected:
    Movies()
    {
        // The driver is picked when the audio subsystem starts, so the variables have to be set
        // before that call.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_speaker.c_str(), 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }

    ~Movies() override
    {
        unsetenv("SDL_AUDIODRIVER");
        setLogSink({});
    }

    /// Taps the movie away after about a second of sound, and says whether any of it could be heard.
    bool isHeard(const std::string& path, float volume)
    {
        constexpr std::size_t BYTES_PER_SECOND = std::size_t{44100} * 4;
        // A recording left by an earlier call would reach the length at once and could pass for
        // this movie's sound.
        std::remove(m_speaker.c_str());
        {
            const std::jthread viewer([this](const std::stop_token& stop) {
                while (!stop.stop_requested() && sound().size() < BYTES_PER_SECOND)
                    SDL_Delay(20);
                // Taps repeat until the thread's destructor asks for a stop, which also covers a
                // movie that ends by itself.
                for (SDL_Event tap{.type = SDL_MOUSEBUTTONDOWN}; !stop.stop_requested(); SDL_Delay(20))
                    SDL_PushEvent(&tap);
            });
            playMovie(path, volume, m_window, *m_backend);
        }
        // The viewer has been joined by now, so it can push no further tap after the flush.
        SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
        // Silence is a run of zero bytes; a missing or empty recording counts as unheard too.
        return sound().find_first_not_of('\0') != std::string::npos;
    }

    TempDir folder;

private:
    static Options headless()
    {
        Options options;
        options.headless = true;
        return options;
    }

    std::string sound() const { return files::read(m_speaker).value_or(""); }

    std::string m_speaker = folder.write("speaker.raw", "");
    Window m_window{headless()};
    std::unique_ptr<RenderBackend> m_backend = makeGlBackend();
};

TEST_F(Movies, SoundAtTheVolumeTheyAreGiven)
{
    EXPECT_TRUE(isHeard(INTRO, 1));
    EXPECT_FALSE(isHeard(INTRO, 0));
}

TEST_F(Movies, ABrokenOneIsReportedAndEndsAtOnce)
{
    std::vector<std::string> log;
    setLogSink([&](std::string_view line) { log.emplace_back(line); });
    const std::string broken = folder.write("broken.mov", files::read(INTRO)->substr(0, 100));

    EXPECT_FALSE(isHeard(broken, 1));
    EXPECT_THAT(log, testing::ElementsAre("unreadable: " + broken));
}

} // namespace
} // namespace kivo::test
