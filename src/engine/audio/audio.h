#pragma once

#include "base/enum.h"
#include "base/math.h"
#include "base/ref.h"

namespace fennick {

class AudioClip;

/// The groups of sounds that the player switches on and off.
NAMED_ENUM(AudioBus, Effects, Music);

namespace Audio {

/// Plays an effect once, with no source to keep. An empty clip plays nothing.
void Play(const Ref<AudioClip>& clip, float volume = 1);
void PlayAt(const Ref<AudioClip>& clip, Vec3 point, float volume = 1);

/// A muted bus plays on unheard.
void SetMuted(AudioBus bus, bool muted);

/// Multiplies the pitch of the music bus by 0.5 to 2, and leaves its tempo alone.
void SetMusicPitchShift(float ratio);
float GetMusicPitchShift();

}  // namespace Audio
}  // namespace fennick
