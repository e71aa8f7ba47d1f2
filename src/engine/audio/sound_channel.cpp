/*
 * Chooses how a clip reaches the mixer. Where the mixer streams clips of that length, the channel
 * gets its own decoder; otherwise it shares a buffer that the bank has decoded whole. The bank
 * tells playing buffers from idle ones by their reference counts, so a channel must hold its share
 * for as long as it plays.
 */
#include "engine/audio/sound_channel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"

namespace fennick {
namespace {

std::shared_ptr<const SoundBuffer> Decode(Mixer& mixer, const AudioClip& clip) {
    OggReader reader(clip.GetFile());
    const SoundFormat format{reader.GetChannelCount(), reader.GetSampleRate()};
    return std::make_shared<SoundBuffer>(mixer, format, reader.Read(reader.GetFrameCount()));
}

// Each stream owns a reader, so two playings of one clip keep separate positions.
class OggStream : public SoundStream {
public:
    explicit OggStream(const std::filesystem::path& file) : reader(file) {}

    SoundFormat GetFormat() const override { return {reader.GetChannelCount(), reader.GetSampleRate()}; }
    void Seek(double seconds) override { reader.Seek(seconds); }
    std::vector<std::int16_t> Read(std::int64_t frames) override { return reader.Read(frames); }

private:
    OggReader reader;
};

}  // namespace

std::shared_ptr<const SoundBuffer> SoundBank::Get(const AudioClip& clip) {
    if (clip.GetLength() <= kLongestShortClipSeconds) {
        // A first request inserts an empty pointer, which the next line fills through the
        // reference.
        std::shared_ptr<const SoundBuffer>& buffer = shortClips[&clip];
        if (!buffer) buffer = Decode(mixer, clip);
        return buffer;
    }
    const auto found = std::ranges::find(longClips, &clip, [](const auto& kept) { return kept.first; });
    if (found != longClips.end()) {
        longClips.splice(longClips.begin(), longClips, found);
    } else {
        longClips.emplace_front(&clip, Decode(mixer, clip));
    }
    // Copied before the trimming: the second reference marks this buffer as playing, so it cannot
    // be dropped on its way to the caller.
    std::shared_ptr<const SoundBuffer> buffer = longClips.front().second;
    TrimLongClips();
    return buffer;
}

void SoundBank::TrimLongClips() {
    double seconds = 0;
    std::erase_if(longClips, [&seconds](const auto& kept) {
        const bool playing = kept.second.use_count() > 1;
        if (playing) return false;
        // Only idle clips count, newest first. With three idle clips of 30 seconds the sum runs
        // 30, 60, 90, and the third is dropped for passing 70.
        seconds += kept.first->GetLength();
        return seconds > kLongClipBudgetSeconds;
    });
}

SoundChannel::SoundChannel(Mixer& mixer, SoundBank& bank, const AudioClip& clip, double startSeconds) {
    if (!mixer.StreamsClipsOf(clip.GetLength())) {
        buffer = bank.Get(clip);
        voice = std::make_unique<MixerVoice>(mixer, *buffer, startSeconds);
        return;
    }
    voice = std::make_unique<MixerVoice>(mixer, std::make_unique<OggStream>(clip.GetFile()), startSeconds);
}

}  // namespace fennick
