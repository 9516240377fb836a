/*
 * Plays a movie to its end in a loop of its own, blocking the caller. The file is opened twice,
 * once for pictures and once for sound, so each is decoded at its own pace. MoviePlayer runs a
 * clock that stands still while the window is minimised, and shows each picture when the clock
 * reaches its time. While it waits it polls events and keeps the Soundtrack's queue filled.
 */
#include "desktop/MoviePlayer.h"

#include "desktop/MediaStream.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

namespace kivo {

namespace {

/// Keeps a sound device of its own supplied with a movie's sound; silent if either is lacking.
class Soundtrack final {
public:
    // With no callback in the format, SDL plays what is queued by hand. Allowing no changes makes
    // SDL convert from this format if the hardware differs. The device starts paused, and stays 0
    // if it cannot be opened.
    Soundtrack(const std::string& path, float volume) : m_stream(path, AVMEDIA_TYPE_AUDIO), m_volume(volume)
    {
        SDL_AudioSpec format = {};
        format.freq = SAMPLE_RATE;
        format.format = AUDIO_S16SYS;
        format.channels = CHANNELS;
        format.samples = 1024;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    // The destructor closes the device, so a copy would close it a second time.
    Soundtrack(const Soundtrack&) = delete;
    Soundtrack& operator=(const Soundtrack&) = delete;
    ~Soundtrack() { SDL_CloseAudioDevice(m_device); }

    void setPaused(bool paused) const { SDL_PauseAudioDevice(m_device, paused); }

    void topUp()
    {
        // Must be called often enough that the queue does not run out between calls. It stops at
        // the end of the sound, or at a frame that cannot be converted or queued.
        while (m_device != 0 && SDL_GetQueuedAudioSize(m_device) < BYTES_AHEAD) {
            const AVFrame* decoded = m_stream.nextFrame();
            if (!decoded || !queue(*decoded))
                return;
        }
    }

private:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr Uint32 BYTES_PER_SAMPLE = CHANNELS * sizeof(std::int16_t);
    // Half a second of sound: 44100 * 4 / 2 = 88200 bytes.
    static constexpr Uint32 BYTES_AHEAD = SAMPLE_RATE * BYTES_PER_SAMPLE / 2;

    bool queue(const AVFrame& decoded)
    {
        const MediaPointer<AVFrame, av_frame_free> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, CHANNELS);
        converted->sample_rate = SAMPLE_RATE;
        converted->format = AV_SAMPLE_FMT_S16;
        // The converter sets itself up from the two frames on first use, and allocates the
        // output's samples, whose number is known only afterwards.
        if (swr_convert_frame(m_converter.get(), converted.get(), &decoded) < 0)
            return false;

        const std::span samples(reinterpret_cast<std::int16_t*>(converted->data[0]),
                                static_cast<std::size_t>(converted->nb_samples) * CHANNELS);
        for (std::int16_t& sample : samples)
            sample = static_cast<std::int16_t>(sample * m_volume);
        // SDL copies the samples, so the converted frame may be freed on return.
        return SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size_bytes())) == 0;
    }

    MediaStream m_stream;
    float m_volume;
    MediaPointer<SwrContext, swr_free> m_converter{swr_alloc()};
    SDL_AudioDeviceID m_device = 0;
};

// Pairs the pictures with their sound against one clock, m_seconds. The window and the backend are
// borrowed and must outlive the call.
class MoviePlayer final {
public:
    MoviePlayer(const std::string& path, float volume, const Window& window, RenderBackend& backend)
        : m_pictures(path, AVMEDIA_TYPE_VIDEO), m_sound(path, volume), m_window(window), m_backend(backend)
    {
    }

    /// False if there was not one picture to show.
    bool play()
    {
        const AVFrame* picture = m_pictures.nextFrame();
        if (!picture)
            return false;
        // The clock starts after the first picture is decoded, so the time spent opening the file
        // does not make the first pictures late.
        m_lastLook = Clock::now();
        m_sound.setPaused(false);
        // Ends when the pictures run out or waitUntil reports that the viewer wants to stop. Both
        // count as played, so the result is still true.
        for (; picture && waitUntil(m_pictures.timeOf(*picture)); picture = m_pictures.nextFrame()) {
            // At a clock of 2.05 a picture due at 2.00 is shown; at 2.15 it is dropped.
            if (m_seconds - m_pictures.timeOf(*picture) < TOO_LATE_SECONDS)
                show(*picture);
        }
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    /// A slow machine drops pictures, to stay with the sound.
    static constexpr double TOO_LATE_SECONDS = 0.1;

    /// False if the viewer has had enough.
    bool waitUntil(double seconds)
    {
        while (handleEvents()) {
            m_sound.topUp();
            // The last look moves on even while minimised, so the time spent hidden is not added
            // in one jump when the window returns.
            const Clock::time_point before = std::exchange(m_lastLook, Clock::now());
            if (!m_minimised)
                m_seconds += std::chrono::duration<double>(m_lastLook - before).count();
            if (m_seconds >= seconds)
                return true;
            // A short sleep keeps the wait from using a whole processor core; minimised, nothing
            // is due soon and it can be longer.
            SDL_Delay(m_minimised ? 50 : 2);
        }
        return false;
    }

    bool handleEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Returning right after the push matters: polling on would fetch the same event again
            // without end.
            if (event.type == SDL_QUIT)
                SDL_PushEvent(&event); // It is the program's to act on.
            if (event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
                return false;
        }
        m_minimised = m_window.isMinimised();
        // Sound stops and resumes together with the clock, which keeps the two in step across a
        // minimise.
        m_sound.setPaused(m_minimised);
        return true;
    }

    void convert(const AVFrame& picture)
    {
        // sws_getCachedContext takes the old context over, and either returns it or frees it and
        // makes another. Hence the release before the call: a plain reset would free it twice. The
        // size stays the same; only the pixel format changes.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), picture.width, picture.height,
                                            static_cast<AVPixelFormat>(picture.format), picture.width, picture.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        m_image.width = picture.width;
        m_image.height = picture.height;
        // One row to spare: the converter writes whole vectors, past the end of the last.
        m_image.pixels.resize(static_cast<std::size_t>(picture.width) * (picture.height + 1));
        const std::array<std::uint8_t*, 4> planes = {&m_image.pixels.front().r};
        const std::array<int, 4> strides = {picture.width * static_cast<int>(sizeof(Color4))};
        if (m_scaler)
            sws_scale(m_scaler.get(), picture.data, picture.linesize, 0, picture.height, planes.data(), strides.data());
    }

    /// As large as fits, between black bars.
    void show(const AVFrame& picture)
    {
        convert(picture);
        const Size window = m_window.size();
        const Size size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
        // The smaller ratio is the one that fits both ways. A 640x480 picture in a 1280x720 window
        // has ratios 2 and 1.5, so it is drawn at 960x720 with 160 pixels of black on either side.
        const Rect area =
            Rect::around(window.center(), size * std::min(window.width / size.width, window.height / size.height));
        const Quad quad = quadOver(area, {}, {255, 255, 255, OPAQUE});

        const unsigned texture = m_backend.createTexture(m_image, PixelFormat::RGBA8888);
        m_backend.setTarget(RenderBackend::NO_TEXTURE, window);
        m_backend.clear({0, 0, 0, 1});
        m_backend.draw({&quad, 1}, texture, BLEND_NORMAL);
        m_backend.destroyTexture(texture);
        m_window.present();
    }

    MediaStream m_pictures;
    Soundtrack m_sound;
    const Window& m_window;
    RenderBackend& m_backend;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_scaler{nullptr, sws_freeContext};
    Image m_image;
    Clock::time_point m_lastLook;
    double m_seconds = 0;
    bool m_minimised = false;
};

} // namespace

void playMovie(const std::string& path, float volume, const Window& window, RenderBackend& backend)
{
    // A movie that breaks off after its first picture simply ends early and is not reported.
    if (!MoviePlayer(path, volume, window, backend).play())
        reportBadFile(path);
}

} // namespace kivo
