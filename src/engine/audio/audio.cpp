/*
 * Turns the free audio calls into voices and settings held by the AudioSystem.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"

namespace fennick::Audio {

// With no source, the voice stays a one-shot and so cannot loop.
void Play(const Ref<AudioClip>& clip, float volume) { SystemOf<AudioSystem>().Start({.clip = clip, .volume = volume}); }

void PlayAt(const Ref<AudioClip>& clip, Vec3 point, float volume) {
    SystemOf<AudioSystem>().Start({.clip = clip, .volume = volume, .point = point});
}

void SetMuted(AudioBus bus, bool muted) { SystemOf<AudioSystem>().mutedBuses[bus] = muted; }

// A ratio of 3 is stored as 2, and 0.1 as 0.5.
void SetMusicPitchShift(float ratio) { SystemOf<AudioSystem>().musicPitchShift = std::clamp(ratio, 0.5f, 2.f); }

float GetMusicPitchShift() { return SystemOf<AudioSystem>().musicPitchShift; }

}  // namespace fennick::Audio
