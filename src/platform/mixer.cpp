#include "platform/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "base/error.h"
#include "base/log.h"

namespace fennick {
namespace {

constexpr double kLongestUnstreamedSeconds = 6;
// Over a second in all, so that the music plays through a scene load.
constexpr int kStreamBufferCount = 12;
constexpr int kStreamBufferFrames = 4096;

/// Hides what the system's sound libraries print while they probe for hardware that is not there.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

void FillBuffer(ALuint buffer, SoundFormat format, std::span<const std::int16_t> samples) {
    const ALenum layout = format.channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, layout, samples.data(), static_cast<ALsizei>(samples.size_bytes()), format.sampleRate);
}

}  // namespace

struct Mixer::Device {
    Device(ALCdevice* device, const ALCint* attributes, bool recorder)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr), recorder(recorder) {
        alcMakeContextCurrent(context);
        if (!context) return;
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
        alGenAuxiliaryEffectSlots(1, &shifterSlot);
        // The shifter sums the two sides of the music.
        alAuxiliaryEffectSlotf(shifterSlot, AL_EFFECTSLOT_GAIN, 0.5f);
        alGenEffects(1, &shifter);
        alEffecti(shifter, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
        alGenFilters(1, &silencer);
        alFilteri(silencer, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(silencer, AL_LOWPASS_GAIN, 0);
    }
    ~Device() {
        if (context) {
            alDeleteAuxiliaryEffectSlots(1, &shifterSlot);
            alDeleteEffects(1, &shifter);
            alDeleteFilters(1, &silencer);
        }
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    /// Sends a source's sound through the pitch shifter, or straight out.
    void Route(ALuint source, bool throughShifter) const {
        const bool shifted = throughShifter && shiftCents != 0;
        const ALint slot = shifted ? static_cast<ALint>(shifterSlot) : AL_EFFECTSLOT_NULL;
        alSourcei(source, AL_DIRECT_FILTER, shifted ? static_cast<ALint>(silencer) : AL_FILTER_NULL);
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, slot, 0, AL_FILTER_NULL);
    }

    ALCdevice* device;
    ALCcontext* context;
    bool recorder;
    std::vector<float> recording;
    ALuint shifter = 0;
    ALuint shifterSlot = 0;
    ALuint silencer = 0;
    int shiftCents = 0;
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    std::unique_ptr<Device> device;
    {
        const QuietStandardError quiet;
        device = std::make_unique<Device>(alcOpenDevice(nullptr), nullptr, false);
    }
    if (device->context) return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
    Log::Debug("There is no sound device, so the game plays silently.");
    return nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenRecorder() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kRecordingRate,
                                  0};
    const QuietStandardError quiet;
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat, true);
    if (!device->context) throw Error("the sound cannot be mixed to memory");
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

bool Mixer::IsRecorder() const { return device->recorder; }

void Mixer::Record(float seconds) {
    if (!device->recorder) return;
    std::vector<float>& recording = device->recording;
    const int frames = RoundToInt(seconds * kRecordingRate);
    const size_t start = recording.size();
    recording.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(device->device, recording.data() + start, frames);
}

std::vector<float> Mixer::TakeRecording() { return std::exchange(device->recording, {}); }

void Mixer::SetMusicPitchShift(float ratio) {
    constexpr int kCentsPerSemitone = 100;
    constexpr int kCentsPerOctave = 1200;
    const int cents = RoundToInt(kCentsPerOctave * std::log2(ratio));
    if (std::exchange(device->shiftCents, cents) == cents) return;
    const int semitones = RoundToInt(static_cast<double>(cents) / kCentsPerSemitone);
    alEffecti(device->shifter, AL_PITCH_SHIFTER_COARSE_TUNE, semitones);
    alEffecti(device->shifter, AL_PITCH_SHIFTER_FINE_TUNE, cents - semitones * kCentsPerSemitone);
    // The shifter costs time even when nothing goes through it.
    alAuxiliaryEffectSloti(device->shifterSlot, AL_EFFECTSLOT_EFFECT,
                           cents == 0 ? AL_EFFECT_NULL : static_cast<ALint>(device->shifter));
}

bool Mixer::StreamsClipsOf(double seconds) const { return seconds > kLongestUnstreamedSeconds; }

struct SoundBuffer::Data {
    ALuint buffer = 0;
};

SoundBuffer::SoundBuffer(Mixer&, SoundFormat format, std::span<const std::int16_t> samples)
    : data(std::make_unique<Data>()) {
    alGenBuffers(1, &data->buffer);
    FillBuffer(data->buffer, format, samples);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &data->buffer); }

struct MixerVoice::Channel {
    explicit Channel(Mixer& mixer) : device(mixer.GetDevice()) {
        alGenSources(1, &source);
        if (source) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    ~Channel() {
        if (!source) return;
        alDeleteSources(1, &source);
        alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    }

    void Place(const VoiceSettings& settings) const {
        // A sound this close spreads over both ears, so that it does not jump between them as it passes.
        constexpr float kRadius = 2;
        const Vec3 offset = settings.offset.value_or(kZero);
        alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, settings.offset.has_value());
        // The mixer's space is right-handed.
        alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
        alSourcef(source, AL_SOURCE_RADIUS, settings.offset ? kRadius : 0);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings.nearDistance);
        alSourcef(source, AL_MAX_DISTANCE, settings.farDistance);
    }

    /// False once the stream has nothing left to play.
    bool FeedStream(bool loop) {
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
        }
        for (; !freeBuffers.empty(); freeBuffers.pop_back()) {
            std::vector<std::int16_t> samples = stream->Read(kStreamBufferFrames);
            if (samples.empty() && loop) {
                stream->Seek(0);
                samples = stream->Read(kStreamBufferFrames);
            }
            if (samples.empty()) break;
            FillBuffer(freeBuffers.back(), stream->GetFormat(), samples);
            alSourceQueueBuffers(source, 1, &freeBuffers.back());
        }
        return freeBuffers.size() < streamBuffers.size();
    }

    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    const Mixer::Device& device;
    /// 0 when the device had none to spare: the sound then goes unheard.
    ALuint source = 0;
    std::unique_ptr<SoundStream> stream;
    std::vector<ALuint> streamBuffers;
    std::vector<ALuint> freeBuffers;
};

MixerVoice::MixerVoice(Mixer& mixer, const SoundBuffer& buffer, double startSeconds)
    : channel(std::make_unique<Channel>(mixer)) {
    if (!channel->source) return;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer.GetData().buffer));
    alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
}

MixerVoice::MixerVoice(Mixer& mixer, std::unique_ptr<SoundStream> stream, double startSeconds)
    : channel(std::make_unique<Channel>(mixer)) {
    if (!channel->source) return;
    stream->Seek(startSeconds);
    channel->stream = std::move(stream);
    channel->streamBuffers.resize(kStreamBufferCount);
    alGenBuffers(kStreamBufferCount, channel->streamBuffers.data());
    channel->freeBuffers = channel->streamBuffers;
}

MixerVoice::~MixerVoice() = default;

void MixerVoice::Update(const VoiceSettings& settings) {
    const ALuint source = channel->source;
    if (!source) return;
    const bool streamed = static_cast<bool>(channel->stream);
    alSourcef(source, AL_GAIN, Clamp01(settings.gain));
    alSourcef(source, AL_PITCH, settings.rate);
    alSourcei(source, AL_LOOPING, settings.loop && !streamed);
    channel->device.Route(source, settings.music);
    channel->Place(settings);

    // Read before feeding: a stream that ran dry has stopped, and starts again on its new buffers.
    const int state = channel->Query(AL_SOURCE_STATE);
    const bool hasMore = streamed ? channel->FeedStream(settings.loop) : state != AL_STOPPED;
    if (settings.paused) {
        alSourcePause(source);
    } else if (state != AL_PLAYING && hasMore) {
        alSourcePlay(source);
    }
}

}  // namespace fennick
