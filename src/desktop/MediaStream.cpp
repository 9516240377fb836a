/*
 * Decodes one stream of a movie file, picture or sound, one frame at a time. The constructor opens
 * the file and its decoder and sets m_stream only when all of that worked. nextFrame then pulls
 * frames out and calls feedDecoder when the decoder runs dry.
 */
#include "desktop/MediaStream.h"

namespace kivo {

MediaStream::MediaStream(const std::string& path, AVMediaType kind)
{
    av_log_set_level(AV_LOG_QUIET);
    // The container is named, not guessed: a playlist under a movie's name could open other files.
    AVFormatContext* file = nullptr;
    // On failure FFmpeg frees the context itself, so there is nothing to release here.
    if (avformat_open_input(&file, path.c_str(), av_find_input_format("mov"), nullptr) < 0)
        return;
    m_file.reset(file);

    const AVCodec* codec = nullptr;
    const int index =
        avformat_find_stream_info(file, nullptr) < 0 ? -1 : av_find_best_stream(file, kind, -1, -1, &codec, 0);
    if (index < 0)
        return;
    m_decoder.reset(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(m_decoder.get(), file->streams[index]->codecpar) >= 0 &&
        avcodec_open2(m_decoder.get(), codec, nullptr) >= 0)
        m_stream = file->streams[index];
}

AVFrame* MediaStream::nextFrame()
{
    while (m_stream) {
        const int status = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (status >= 0)
            return m_frame.get();
        // EAGAIN means the decoder wants more input. Any other failure, the end of the stream
        // included, ends the loop.
        if (status != AVERROR(EAGAIN) || !feedDecoder())
            break;
    }
    return nullptr;
}

bool MediaStream::feedDecoder()
{
    // The file interleaves its streams, so packets of the others are read and dropped.
    do {
        av_packet_unref(m_packet.get());
        if (av_read_frame(m_file.get(), m_packet.get()) < 0)
            return avcodec_send_packet(m_decoder.get(), nullptr) >= 0; // Flushes out the frames it holds back.
    } while (m_packet->stream_index != m_stream->index);
    return avcodec_send_packet(m_decoder.get(), m_packet.get()) >= 0;
}

double MediaStream::timeOf(const AVFrame& frame) const
{
    // A missing stamp counts as 0. With a time base of 1/600, a start of 300 and a stamp of 900,
    // the result is (900 - 300) / 600 = 1 second.
    const auto ticks = [](std::int64_t stamp) { return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp); };
    return (ticks(frame.best_effort_timestamp) - ticks(m_stream->start_time)) * av_q2d(m_stream->time_base);
}

} // namespace kivo
