/*
 * Opens a Vorbis file, checks it and hands out its samples as 16-bit integers in the machine's
 * byte order. The checks are in the constructor, so a finished reader has at most two channels and
 * at least one frame.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <span>

#include "base/error.h"

namespace fennick {

void OggReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

// `file` is already built when a check below throws, so Closer still frees it.
OggReader::OggReader(const std::filesystem::path& path) : file(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw Error("{} is not an Ogg Vorbis file", path.string());
    const vorbis_info& info = *ov_info(file.get(), -1);
    channelCount = info.channels;
    sampleRate = static_cast<int>(info.rate);
    frameCount = ov_pcm_total(file.get(), -1);
    if (channelCount > 2) throw Error("{} has more than two channels", path.string());
    if (frameCount <= 0) throw Error("{} is empty", path.string());
}

void OggReader::Seek(double seconds) { ov_time_seek(file.get(), seconds); }

std::vector<std::int16_t> OggReader::Read(std::int64_t frames) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleBytes = sizeof(std::int16_t);
    constexpr int kSigned = 1;

    std::vector<std::int16_t> samples(frames * channelCount);
    std::span<char> room(reinterpret_cast<char*>(samples.data()), samples.size() * kSampleBytes);
    // One ov_read may return less than the room left, so it is repeated until the room is full.
    while (!room.empty()) {
        const int wanted = static_cast<int>(room.size());
        const long bytes = ov_read(file.get(), room.data(), wanted, kBigEndian, kSampleBytes, kSigned, nullptr);
        // A hole is a gap in the data, and decoding goes on after it. Zero is the end of the file.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        room = room.subspan(bytes);
    }
    // If 1000 stereo frames were asked for, that is 4000 bytes; with 1600 unfilled, 800 of the
    // 2000 samples are cut.
    samples.resize(samples.size() - room.size() / kSampleBytes);
    return samples;
}

}  // namespace fennick
