#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class AudioClip;
class AudioSource;

/// The house's sound hub. All that goes through it obeys the stored switches for music and effects.
class SoundController : public Component {
public:
    static inline Ref<SoundController> Instance;

    static void Describe(Schema<SoundController>& schema);

    /// Reads the switches again.
    void RefreshSetting();

    /// Fades in the clip, or else a random track.
    void PlayBGM(const Ref<AudioClip>& alternateClip = nullptr);
    void StopBGM();

    /// Takes the place of whatever the source is playing.
    void PlayClip(const Ref<AudioClip>& clip, const Ref<AudioSource>& source, bool isLoop = false);
    void StopClip(const Ref<AudioSource>& source);

    // These share `uiSfx`.
    void PlaySoundButton() { PlayGlobalFx(soundBtn); }
    void PlaySoundWellDone() { PlayGlobalFx(soundWellDone); }
    void PlayGlobalFx(const Ref<AudioClip>& clip) { PlayClip(clip, uiSfx); }
    void StopGlobalFx() { StopClip(uiSfx); }

    // Loops, which a second request leaves running.
    void PlayFootStep(const Ref<AudioClip>& clip) { StartLoop(fxSoundFootStep, isPlayingFootstep, clip); }
    void StopFootStep() { StopLoop(fxSoundFootStep, isPlayingFootstep); }
    void PlayCatIdle(const Ref<AudioClip>& clip = nullptr);
    void StopCatIdle() { StopLoop(fxSoundCatIdle, isPlayingCatidle); }

    Ref<AudioSource> bgMusic;
    Ref<AudioSource> uiSfx;
    bool isMusicEnabled = true;
    bool isSfxEnabled = true;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { RefreshSetting(); }
    void StartLoop(const Ref<AudioSource>& source, bool& latch, const Ref<AudioClip>& clip);
    void StopLoop(const Ref<AudioSource>& source, bool& latch);

    Ref<AudioSource> fxSoundFootStep;
    Ref<AudioSource> fxSoundCatIdle;
    Ref<AudioSource> fxSoundIntro;
    Ref<AudioClip> soundCatIdle;
    std::vector<Ref<AudioClip>> arrBgm;
    Ref<AudioClip> soundBtn;
    Ref<AudioClip> soundWellDone;
    bool isPlayingFootstep = false;
    bool isPlayingCatidle = false;
};

}  // namespace fennick
