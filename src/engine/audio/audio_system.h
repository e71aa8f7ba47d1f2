#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_channel.h"
#include "engine/scene/system.h"

namespace fennick {

/// One playing of a clip. It keeps its own time, so the game is the same with a sound device and without.
struct Voice {
    Ref<AudioClip> clip;
    /// Empty for a sound that plays by itself.
    Ref<AudioSource> source;
    float volume = 1;
    std::optional<Vec3> point;
    bool oneShot = true;
    bool paused = false;
    /// False in the frame that started it, whose time had passed before it began.
    bool begun = false;
    /// Started under an ad, so it is the ad's own and does not wait with the game's.
    bool overAd = false;
    double seconds = 0;
    std::unique_ptr<SoundChannel> channel;
};

/// Keeps the time of every voice, and makes the mixer follow.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    void OnPhase(Phase phase) override;
    void Start(Voice voice);

    /// From now on the mix goes to memory, a frame's worth in each frame.
    void StartRecording();
    /// The stereo samples mixed since the last call, interleaved, at `Mixer::kRecordingRate`.
    std::vector<float> TakeRecording();

    std::vector<Voice> voices;
    std::vector<const SceneObject*> listeners;
    std::map<AudioBus, bool> mutedBuses;
    float musicPitchShift = 1;

private:
    void Advance(float seconds);
    void UpdateDevice();
    VoiceSettings GetSettings(const Voice& voice);
    void Open(std::unique_ptr<Mixer> opened);

    std::unique_ptr<Mixer> mixer;
    /// Gone before its mixer.
    std::unique_ptr<SoundBank> bank;
};

}  // namespace fennick
