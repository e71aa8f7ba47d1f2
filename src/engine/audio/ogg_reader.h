#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace fennick {

/// Decodes a mono or stereo Ogg Vorbis file. A frame is one sample of each channel.
class OggReader {
public:
    /// Raises an error that names the file when it is not such a sound.
    explicit OggReader(const std::filesystem::path& path);

    int GetChannelCount() const { return channelCount; }
    int GetSampleRate() const { return sampleRate; }
    std::int64_t GetFrameCount() const { return frameCount; }

    void Seek(double seconds);
    /// Interleaved samples; fewer than asked for at the end of the file.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
    int channelCount = 0;
    int sampleRate = 0;
    std::int64_t frameCount = 0;
};

}  // namespace fennick
