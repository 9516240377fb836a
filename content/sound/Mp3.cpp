#include "sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace kivo::content::sound {
namespace {

/// The codec blurs each sample into its neighbours, so a loop that was encoded between two silences ticks at the seam.
/// We encode this many samples from beyond each end as well, and have the header tell the decoder to drop them.
constexpr std::size_t overlap = 1152;

/// From 0, the best, to 9.
constexpr float usualQuality = 4;
constexpr int finestKilobits = 320;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

std::size_t checked(int result)
{
    if (result < 0)
        throw std::runtime_error("LAME failed with error " + std::to_string(result));
    return static_cast<std::size_t>(result);
}

Encoder openEncoder(Playback playback)
{
    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    if (playback == Playback::Drone) {
        lame_set_brate(encoder.get(), finestKilobits);
    } else {
        lame_set_VBR(encoder.get(), vbr_default);
        lame_set_VBR_quality(encoder.get(), usualQuality);
    }
    checked(lame_init_params(encoder.get()));
    return encoder;
}

Samples withOverlap(const Samples& samples, Playback playback)
{
    Samples longer(samples.size() + 2 * overlap);
    const std::size_t first = samples.size() - overlap % samples.size();
    const std::size_t silent = playback == Playback::Once ? overlap : 0;
    for (std::size_t i = silent; i < longer.size() - silent; ++i)
        longer[i] = samples[(first + i) % samples.size()];
    return longer;
}

unsigned crc16(std::span<const unsigned char> bytes)
{
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

/// Puts the gapless header into the first frame, which LAME has left empty for it.
void writeHeader(const Encoder& encoder, std::span<unsigned char> file)
{
    // Offsets in a stereo MPEG-1 frame: two 12-bit counts of samples to drop, and the header's checksum.
    constexpr std::size_t countsAt = 177;
    constexpr std::size_t checksumAt = 190;

    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    const std::size_t before = checked(lame_get_encoder_delay(encoder.get())) + overlap;
    const std::size_t after = checked(lame_get_encoder_padding(encoder.get())) + overlap;
    file[countsAt] = static_cast<unsigned char>(before >> 4);
    file[countsAt + 1] = static_cast<unsigned char>(before << 4 | after >> 8);
    file[countsAt + 2] = static_cast<unsigned char>(after);

    const unsigned checksum = crc16(file.first(checksumAt));
    file[checksumAt] = static_cast<unsigned char>(checksum >> 8);
    file[checksumAt + 1] = static_cast<unsigned char>(checksum);
}

} // namespace

std::string encodeMp3(const Stereo& sound, Playback playback)
{
    const Samples left = withOverlap(sound.left, playback);
    const Samples right = withOverlap(sound.right, playback);
    std::vector<unsigned char> file(left.size() * 5 / 4 + 7200 + 7200); // LAME's worst case, and its last frames.

    // Opening an encoder rewrites tables that all of them share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    const Encoder encoder = openEncoder(playback);
    std::size_t size =
        checked(lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), static_cast<int>(left.size()),
                                              file.data(), static_cast<int>(file.size())));
    size += checked(lame_encode_flush(encoder.get(), file.data() + size, static_cast<int>(file.size() - size)));
    file.resize(size);
    writeHeader(encoder, file);
    return {file.begin(), file.end()};
}

} // namespace kivo::content::sound
