/*
 * Drives sounds through the voices of the AudioSystem: a source keeps no playing state of its own
 * and finds its voices by their `source`. The voice of its own clip is the one that is not a
 * one-shot, and there is at most one of those. Starting a sound needs a running component, while
 * stopping and pausing do not.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("playbackRate", &AudioSource::playbackRate);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("mute", &AudioSource::mute);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("bus", &AudioSource::bus);
    schema.Field("positional", &AudioSource::positional);
    schema.Field("nearDistance", &AudioSource::nearDistance);
    schema.Field("farDistance", &AudioSource::farDistance);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
    schema.Operation("Pause", &AudioSource::Pause);
    // The wrapper supplies the default volume scale, which a member pointer would not carry.
    const auto playOneShot = [](AudioSource& source, const Ref<AudioClip>& shot) { source.PlayOneShot(shot); };
    schema.Operation("PlayOneShot", +playOneShot);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    AudioSystem& system = SystemOf<AudioSystem>();
    // Drops the clip's earlier voice, so that a second Play starts it over. A voice paused on the
    // same clip stays and is resumed below, but if `clip` has changed since the pause, it goes
    // too.
    std::erase_if(system.voices, [this](const Voice& voice) {
        return voice.source == this && !voice.oneShot && !(voice.paused && voice.clip == clip);
    });
    bool resumed = false;
    for (Voice& voice : system.voices) {
        if (voice.source != this) continue;
        voice.paused = false;
        resumed |= !voice.oneShot;
    }
    // The voice's own volume stays 1, because the source's volume is multiplied in at each device
    // update.
    if (!resumed) system.Start({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (IsRunning()) SystemOf<AudioSystem>().Start({.clip = shot, .source = this, .volume = volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(SystemOf<AudioSystem>().voices, [this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::Pause() {
    for (Voice& voice : SystemOf<AudioSystem>().voices) voice.paused |= voice.source == this;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(SystemOf<AudioSystem>().voices,
                               [this](const Voice& voice) { return voice.source == this && !voice.paused; });
}

}  // namespace fennick
