#include "engine/audio/sound_channel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/open_al.h"
#include "engine/audio/sound_device.h"

namespace fennick {
namespace {

constexpr float kLongestUnstreamedSeconds = 6;
// Over a second in all, so that the music plays through a scene load.
constexpr int kStreamBufferCount = 12;
constexpr int kStreamBufferFrames = 4096;

}  // namespace

SoundChannel::SoundChannel(SoundDevice& device, const AudioClip& clip, double startSeconds) : device(device) {
    if (clip.GetLength() > kLongestUnstreamedSeconds) stream.emplace(clip.GetFile());
    const ALuint wholeClip = stream ? 0 : device.GetBuffer(clip);
    alGenSources(1, &source);
    if (!source) return;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (stream) {
        stream->Seek(startSeconds);
        streamBuffers.resize(kStreamBufferCount);
        alGenBuffers(kStreamBufferCount, streamBuffers.data());
        freeBuffers = streamBuffers;
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(wholeClip));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
    }
}

SoundChannel::~SoundChannel() {
    if (!source) return;
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void SoundChannel::Update(const ChannelSettings& settings) {
    if (!source) return;
    alSourcef(source, AL_GAIN, Clamp01(settings.gain));
    alSourcef(source, AL_PITCH, settings.rate);
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
    device.Route(source, settings.music);
    Place(settings);

    // Read before feeding: a stream that ran dry has stopped, and starts again on its new buffers.
    const int state = Query(AL_SOURCE_STATE);
    const bool hasMore = stream ? FeedStream(settings.loop) : state != AL_STOPPED;
    if (settings.paused) {
        alSourcePause(source);
    } else if (state != AL_PLAYING && hasMore) {
        alSourcePlay(source);
    }
}

void SoundChannel::Place(const ChannelSettings& settings) const {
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

bool SoundChannel::FeedStream(bool loop) {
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
        FillBuffer(freeBuffers.back(), *stream, samples);
        alSourceQueueBuffers(source, 1, &freeBuffers.back());
    }
    return freeBuffers.size() < streamBuffers.size();
}

int SoundChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace fennick
