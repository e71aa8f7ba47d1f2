#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"

namespace fennick {

/// How samples come: signed 16-bit, one or two channels interleaved.
struct SoundFormat {
    int channelCount = 1;
    int sampleRate = 44100;
};

/// How a voice sounds at one moment.
struct VoiceSettings {
    float gain = 1;
    /// Tempo and pitch together.
    float rate = 1;
    bool loop = false;
    bool paused = false;
    /// Goes through the music's pitch shift.
    bool music = false;
    /// From the listener, along its axes (left-handed, +z ahead). A flat sound has none.
    std::optional<Vec3> offset;
    /// Full volume within the near distance, fading evenly to nothing at the far one.
    float nearDistance = 0;
    float farDistance = 0;
};

/// A sound decoded as it is read.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    virtual SoundFormat GetFormat() const = 0;
    virtual void Seek(double seconds) = 0;
    /// The next samples, at most `frames` of them; none at the end.
    virtual std::vector<std::int16_t> Read(std::int64_t frames) = 0;
};

/// Where the game's sound is mixed and heard: the speakers, or memory. There is one at a time, and it outlives its
/// buffers and voices.
class Mixer {
public:
    static constexpr int kRecordingRate = 44100;

    /// Null on a machine without sound.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// Mixes stereo floats at `kRecordingRate` into memory, only as far as `Record` asks.
    static std::unique_ptr<Mixer> OpenRecorder();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool IsRecorder() const;
    /// Mixes this much more. The speakers take what they need by themselves.
    void Record(float seconds);
    /// The stereo samples mixed since the last call, interleaved.
    std::vector<float> TakeRecording();

    /// Multiplies the pitch of the voices marked as music by `ratio`, leaving their tempo alone.
    void SetMusicPitchShift(float ratio);
    /// Whether a clip of this many seconds is better fed to a voice as it plays than held whole.
    bool StreamsClipsOf(double seconds) const;

    struct Device;
    Device& GetDevice() const { return *device; }

private:
    explicit Mixer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

/// A whole sound held by the mixer, for any number of voices.
class SoundBuffer {
public:
    SoundBuffer(Mixer& mixer, SoundFormat format, std::span<const std::int16_t> samples);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    struct Data;
    Data& GetData() const { return *data; }

private:
    std::unique_ptr<Data> data;
};

/// One sound on its way through the mixer. It plays nothing until its first `Update`.
class MixerVoice {
public:
    /// Plays `buffer`, which must outlive it, from `startSeconds` in.
    MixerVoice(Mixer& mixer, const SoundBuffer& buffer, double startSeconds);
    /// Plays `stream` from `startSeconds` in, reading it as it goes.
    MixerVoice(Mixer& mixer, std::unique_ptr<SoundStream> stream, double startSeconds);
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;
    ~MixerVoice();

    /// Call in every frame. A voice that has played to its end stays silent.
    void Update(const VoiceSettings& settings);

    struct Channel;

private:
    std::unique_ptr<Channel> channel;
};

}  // namespace fennick
