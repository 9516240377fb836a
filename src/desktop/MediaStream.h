#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace kivo {

/// Owns an FFmpeg object that is freed through a pointer to its pointer.
template <class T, void (*free)(T**)>
struct MediaDeleter {
    void operator()(T* object) const { free(&object); }
};
template <class T, void (*free)(T**)>
using MediaPointer = std::unique_ptr<T, MediaDeleter<T, free>>;

/// The decoded pictures, or the decoded sound, of a movie file.
class MediaStream final {
public:
    MediaStream(const std::string& path, AVMediaType kind);

    /// Valid until the next call. Null at the end, and from where the file is broken.
    AVFrame* nextFrame();
    /// Seconds from the movie's start.
    double timeOf(const AVFrame& frame) const;

private:
    bool feedDecoder();

    MediaPointer<AVFormatContext, avformat_close_input> m_file;
    MediaPointer<AVCodecContext, avcodec_free_context> m_decoder;
    MediaPointer<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    MediaPointer<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    const AVStream* m_stream = nullptr;
};

} // namespace kivo
