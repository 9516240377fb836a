/*
 * Renders a film into a video file. Each picture is drawn on a canvas, converted to YUV and sent
 * to the video track, and the score is played into samples that go to the audio track in blocks.
 * Both tracks write to one container, and sound is written up to the end of each picture so that
 * the streams advance together. The order is fixed: tracks before the header, the header before
 * packets, and both encoders drained before the trailer. Failures throw, and the owning pointers
 * then free what was made.
 */
#include "movies/Encoder.h"

#include "movies/Soundtrack.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace kivo::content {
namespace {

constexpr int framesPerSecond = 30;
// The video is 1280 by 720. Both sides must stay even, because YUV420P halves the colour planes in
// each direction.
constexpr int width = static_cast<int>(Film::stage.width) * Film::pixelsPerUnit;
constexpr int height = static_cast<int>(Film::stage.height) * Film::pixelsPerUnit;

// One deleter for all the FFmpeg types. Most of the library's functions want the pointer's address
// in order to clear it; here they clear only the parameter.
struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* container) const
    {
        // Freeing the container does not close its file, so this comes first. It accepts a null
        // `pb`, as when a failure came before the file was opened.
        avio_closep(&container->pb);
        avformat_free_context(container);
    }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

void check(int result, const std::string& step)
{
    // Zero and positive results are successes; sws_scale, for one, returns a number of rows.
    if (result >= 0)
        return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error("cannot " + step + ": " + reason);
}

template <typename T>
T* required(T* pointer, const std::string& what)
{
    if (!pointer)
        throw std::runtime_error("FFmpeg has no " + what);
    return pointer;
}

Owned<AVCodecContext> newEncoder(const std::string& name)
{
    const AVCodec* codec = required(avcodec_find_encoder_by_name(name.c_str()), name + " encoder");
    // Allocating for a known codec also sets up `priv_data`, and lets the encoder be opened later
    // without naming the codec again.
    Owned<AVCodecContext> encoder(required(avcodec_alloc_context3(codec), "memory"));
    // The global header puts the codec's setup data in the context, from where it is copied to the
    // stream, as containers such as MP4 need. Flags count only if set before opening.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    return encoder;
}

Owned<AVCodecContext> videoEncoder()
{
    Owned<AVCodecContext> encoder = newEncoder("libx264");
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->colorspace = AVCOL_SPC_SMPTE170M; // What the colour converter produces.
    // One tick is one picture, so a picture's timestamp is its index.
    encoder->time_base = {1, framesPerSecond};
    encoder->thread_count = 2; // Fixed, because the output depends on it.
    av_opt_set(encoder->priv_data, "preset", "veryfast", 0);
    av_opt_set(encoder->priv_data, "crf", "17", 0);
    return encoder;
}

Owned<AVCodecContext> audioEncoder()
{
    Owned<AVCodecContext> encoder = newEncoder("aac");
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = soundtrackRate;
    // One tick is one sample, so a block's timestamp is the position of its first sample.
    encoder->time_base = {1, soundtrackRate};
    encoder->bit_rate = 96'000;
    av_channel_layout_default(&encoder->ch_layout, 1);
    return encoder;
}

/// One stream of the file, with its encoder.
class Track final {
public:
    Track(AVFormatContext& container, Owned<AVCodecContext> encoder)
        : m_container(container),
          m_encoder(std::move(encoder)),
          m_stream(required(avformat_new_stream(&container, nullptr), "memory"))
    {
        // The parameters are copied only after opening, since the encoder fills in its setup data
        // and block size then.
        check(avcodec_open2(m_encoder.get(), nullptr, nullptr), "start an encoder");
        check(avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get()), "describe a stream");
        // Only a request: writing the header may choose another time base, which is why write()
        // converts the timestamps.
        m_stream->time_base = m_encoder->time_base;
    }

    /// An empty picture, or an empty block of sound.
    Owned<AVFrame> newFrame(std::int64_t timestamp) const
    {
        Owned<AVFrame> frame(required(av_frame_alloc(), "memory"));
        frame->pts = timestamp;
        // The stream's parameters hold the pixel or sample format in one field, so this serves
        // both kinds of track. Sizes that don't apply are zero in the encoder, which tells FFmpeg
        // which kind of buffer to make.
        frame->format = m_stream->codecpar->format;
        frame->width = m_encoder->width;
        frame->height = m_encoder->height;
        frame->nb_samples = m_encoder->frame_size;
        frame->ch_layout = m_encoder->ch_layout;
        check(av_frame_get_buffer(frame.get(), 0), "make a frame");
        return frame;
    }

    /// Null ends the stream.
    void write(const AVFrame* frame)
    {
        check(avcodec_send_frame(m_encoder.get(), frame), "encode a frame");
        const Owned<AVPacket> packet(required(av_packet_alloc(), "memory"));
        // An encoder may hold frames back, so one frame can yield no packet or several. EAGAIN
        // means that it wants more input, EOF that it is drained.
        for (;;) {
            const int result = avcodec_receive_packet(m_encoder.get(), packet.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            check(result, "encode a frame");
            // If the stream counts in 1/15360 s, picture 3 moves from tick 3 to tick 1536.
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_stream->time_base);
            packet->stream_index = m_stream->index;
            // Takes over the packet's data and leaves it blank, ready for the next round.
            check(av_interleaved_write_frame(&m_container, packet.get()), "write a frame");
        }
    }

private:
    AVFormatContext& m_container;
    Owned<AVCodecContext> m_encoder;
    // Owned by the container, which must therefore outlive the track.
    AVStream* m_stream;
};

void writePicture(Track& video, SwsContext& converter, const Film& film, int index)
{
    Canvas canvas(width, height);
    canvas.scale(Film::pixelsPerUnit);
    film.draw(canvas, static_cast<double>(index) / framesPerSecond);

    // The converter reads four planes even from a format that has one.
    const std::uint8_t* planes[4]{reinterpret_cast<const std::uint8_t*>(canvas.pixels().data())};
    const int strides[4]{width * 4};
    const Owned<AVFrame> frame = video.newFrame(index);
    check(sws_scale(&converter, planes, strides, 0, height, frame->data, frame->linesize), "convert a picture");
    video.write(frame.get());
}

/// Writes one block from `first` on, and returns where the next one starts.
std::size_t writeSound(Track& audio, const std::vector<float>& samples, std::size_t first)
{
    const Owned<AVFrame> frame = audio.newFrame(static_cast<std::int64_t>(first));
    // The last block may be short: with 300 samples left, a block of 1024 is cut to 300. `first`
    // must lie before the end of the samples.
    frame->nb_samples = std::min(frame->nb_samples, static_cast<int>(samples.size() - first));
    std::copy_n(&samples[first], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
    audio.write(frame.get());
    return first + frame->nb_samples;
}

} // namespace

void encodeFilm(const Film& film, const std::filesystem::path& file)
{
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* opened = nullptr;
    check(avformat_alloc_output_context2(&opened, nullptr, nullptr, file.c_str()), "choose a container");
    const Owned<AVFormatContext> container(opened);
    container->flags |= AVFMT_FLAG_BITEXACT;

    // The header lists the streams, so both tracks must exist before it is written.
    Track video(*container, videoEncoder());
    Track audio(*container, audioEncoder());
    check(avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE), "open the file");
    check(avformat_write_header(container.get(), nullptr), "start the file");

    const Owned<SwsContext> converter(
        required(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                nullptr, nullptr, nullptr),
                 "colour converter"));
    const std::vector<float> samples = playScore(film.score, film.seconds);
    std::size_t played = 0;
    for (int index = 0; index < film.seconds * framesPerSecond; ++index) {
        writePicture(video, *converter, film, index);
        // Multiplies before dividing, to keep the fraction. At 44,100 samples a second, picture 0
        // needs 1470, so two blocks of 1024 are written; picture 1 needs 2940 and takes one more.
        // Samples past the last picture's target may be left out.
        while (played < std::min<std::size_t>(samples.size(), (index + 1) * soundtrackRate / framesPerSecond))
            played = writeSound(audio, samples, played);
    }

    // Drains the pictures and sound that the encoders still hold; without this the film would lose
    // its end.
    video.write(nullptr);
    audio.write(nullptr);
    check(av_write_trailer(container.get()), "finish the file");
}

} // namespace kivo::content
