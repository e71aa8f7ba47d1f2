#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/audio/ogg_reader.h"

namespace fennick {

class AudioClip;
class SoundDevice;

/// How a channel sounds at one moment.
struct ChannelSettings {
    float gain = 1;
    float rate = 1;
    bool loop = false;
    bool paused = false;
    bool music = false;
    /// From the listener, along its axes. A flat sound has none.
    std::optional<Vec3> offset;
    float nearDistance = 0;
    float farDistance = 0;
};

/// One clip on its way through the sound device. A long one is decoded as it goes.
class SoundChannel {
public:
    SoundChannel(SoundDevice& device, const AudioClip& clip, double startSeconds);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    /// Call in every frame. The first call starts the sound.
    void Update(const ChannelSettings& settings);

private:
    void Place(const ChannelSettings& settings) const;
    /// False once the stream has nothing left to play.
    bool FeedStream(bool loop);
    int Query(int property) const;

    SoundDevice& device;
    /// 0 when the device had none to spare: the sound then goes unheard.
    unsigned source = 0;
    std::optional<OggReader> stream;
    std::vector<unsigned> streamBuffers;
    std::vector<unsigned> freeBuffers;
};

}  // namespace fennick
