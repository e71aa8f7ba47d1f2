/*
 * Plays the house's music and sound effects through a handful of AudioSources, checking play
 * requests against two flags copied from BriselDataManager. RefreshSetting fills the flags on the
 * first frame and whenever it is called again, so a changed setting goes unnoticed here until
 * then. Music passes through PlayBGM and StopBGM, which fade a single source. Clips sent to
 * PlayClip start afresh each time, while the footstep and cat loops use StartLoop and StopLoop,
 * with one latch per loop to remember that it was started.
 */
#include "game/house/sound/sound_controller.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

namespace {

constexpr float kMusicFadeSeconds = 1;

}  // namespace

CONTENT_TYPE(SoundController);

void SoundController::Describe(Schema<SoundController>& schema) {
    schema.Required("bgMusic", &SoundController::bgMusic);
    schema.Required("uiSfx", &SoundController::uiSfx);
    schema.Required("fxSoundFootStep", &SoundController::fxSoundFootStep);
    schema.Required("fxSoundCatIdle", &SoundController::fxSoundCatIdle);
    schema.Required("fxSoundIntro", &SoundController::fxSoundIntro);
    schema.Required("soundCatIdle", &SoundController::soundCatIdle);
    schema.Required("arrBgm", &SoundController::arrBgm);
    schema.Required("soundBtn", &SoundController::soundBtn);
    schema.Required("soundWellDone", &SoundController::soundWellDone);
    schema.Operation("PlaySoundButton", &SoundController::PlaySoundButton);
    schema.Operation("PlaySoundWellDone", &SoundController::PlaySoundWellDone);
    schema.Operation("PlayGlobalFx", &SoundController::PlayGlobalFx);
    // A pointer to PlayBGM would lose its default argument, so a lambda makes the call without a
    // clip. The + turns the lambda into a plain function pointer.
    schema.Operation(
        "PlayBGM", +[](SoundController& hub) { hub.PlayBGM(); });
    schema.Operation("StopBGM", &SoundController::StopBGM);
    schema.Operation(
        "PlayCatIdle", +[](SoundController& hub) { hub.PlayCatIdle(); });
    schema.Operation("StopCatIdle", &SoundController::StopCatIdle);
    // PlayBGM draws an index into arrBgm when it is given no clip, and an empty list has no index
    // to draw.
    schema.AfterLoad([](const SoundController& hub) {
        if (hub.arrBgm.empty()) throw Error("there must be at least one track in arrBgm");
    });
}

void SoundController::RefreshSetting() {
    isMusicEnabled = BriselDataManager::GetMusicSetting();
    isSfxEnabled = BriselDataManager::GetSfxSetting();
    // Music is silenced by fading out its source, not by muting its bus. Switching music on starts
    // nothing here: the next PlayBGM does.
    if (!isMusicEnabled) StopBGM();
    fxSoundIntro->volume = isSfxEnabled ? 1 : 0;
    // This also silences loops that are under way, and takes the buses over from the chase levels' own switches.
    Audio::SetMuted(AudioBus::Effects, !isSfxEnabled);
    Audio::SetMuted(AudioBus::Music, false);
}

void SoundController::PlayBGM(const Ref<AudioClip>& alternateClip) {
    if (!isMusicEnabled) return StopBGM();
    bgMusic->loop = true;
    bgMusic->clip = alternateClip ? alternateClip : arrBgm[Random::Index(arrBgm.size())];
    bgMusic->volume = 0;
    // A fade-out begun by StopBGM may still be running. Left alive, it would pull the same volume
    // down and then stop the track that starts here.
    Tweens::Kill(bgMusic);
    Tweens::Field(bgMusic, &AudioSource::volume, 1, kMusicFadeSeconds);
    bgMusic->Play();
}

void SoundController::StopBGM() {
    // The source is stopped on completion, a second after the call, because stopping it at once
    // would cut the fade short.
    Tweens::Field(bgMusic, &AudioSource::volume, 0, kMusicFadeSeconds).OnComplete(this, [this] { bgMusic->Stop(); });
}

void SoundController::PlayClip(const Ref<AudioClip>& clip, const Ref<AudioSource>& source, bool isLoop) {
    // With effects off, a request still ends whatever the source was playing.
    if (!isSfxEnabled) return StopClip(source);
    source->loop = isLoop;
    source->volume = 1;
    source->clip = clip;
    source->Play();
}

void SoundController::StopClip(const Ref<AudioSource>& source) { source->Stop(); }

void SoundController::PlayCatIdle(const Ref<AudioClip>& clip) {
    StartLoop(fxSoundCatIdle, isPlayingCatidle, clip ? clip : soundCatIdle);
}

void SoundController::StartLoop(const Ref<AudioSource>& source, bool& latch, const Ref<AudioClip>& clip) {
    // Clearing the latch here lets the first request after effects come back on start the loop
    // again.
    if (!isSfxEnabled) return StopLoop(source, latch);
    // The exchange sets the latch and hands back its old value, so a footstep requested on each
    // step starts the clip once and does not jump back to its beginning.
    if (std::exchange(latch, true) || !clip) return;
    source->clip = clip;
    source->Play();
}

void SoundController::StopLoop(const Ref<AudioSource>& source, bool& latch) {
    source->Stop();
    latch = false;
}

}  // namespace fennick
