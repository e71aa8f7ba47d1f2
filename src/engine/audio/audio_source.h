#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fennick {

/// Plays one clip at a time, and any number of one-shots over it. Disabling or hiding it stops them all.
class AudioSource : public Component {
public:
    static constexpr float kDefaultNearDistance = 8;
    static constexpr float kDefaultFarDistance = 70;

    static void Describe(Schema<AudioSource>& schema);

    /// Starts `clip` from its beginning, or resumes after `Pause`. One-shots play on.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    /// Whether the clip or a one-shot is under way, heard or not. It follows real time, whatever the time scale.
    bool IsPlaying() const;

    /// Read by `Play`. The other fields also act on what is already playing.
    Ref<AudioClip> clip;
    float volume = 1;
    /// Changes tempo and pitch together.
    float playbackRate = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    AudioBus bus = AudioBus::Effects;
    /// Heard from the object's place: at full volume within `nearDistance`, fading to nothing at `farDistance`.
    bool positional = false;
    float nearDistance = kDefaultNearDistance;
    float farDistance = kDefaultFarDistance;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace fennick
