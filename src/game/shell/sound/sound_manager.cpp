/*
 * Plays the game's music and effects from the clips in SoundData. Music runs on bgMusic with
 * fades, footsteps on a source of their own, and other effects either on the shared fxSound or on
 * a source that the caller hands in. The volume of fxSound also sets the level of most sounds
 * played elsewhere, so the effects switch reaches them as well. Footsteps and groans keep state
 * between calls, so that callers may ask again and again without restarting them.
 */
#include "game/shell/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_data.h"
#include "game/shell/utilities/list_ulti.h"
#include "platform/preferences.h"

namespace fennick {

namespace {

constexpr float kMusicFadeSeconds = 1;

/// The entry for a number or a member of an enumeration.
template <class T>
const T& At(const std::vector<T>& list, auto index) {
    // A negative index becomes a huge one in the cast, so at() throws for it just as it does for
    // one past the end.
    return list.at(static_cast<size_t>(index));
}

void Switch(AudioSource& source, bool isOn) {
    // The volume is set along with the mute because other code here copies it: bgVol takes it from
    // the music, and sounds on other sources take it from fxSound.
    source.volume = isOn ? 1 : 0;
    source.mute = !isOn;
}

Ref<AudioClip> GetDefaultFootStep(const SoundData& sounds) {
    const Ref<Character> player = LevelManager::Instance ? LevelManager::Instance->player : nullptr;
    // Without a level or a player the human step is used.
    return player && player->role == Role::NextBot ? sounds.AudioFootStepZombie : sounds.AudioFootStepHuman;
}

// Never returns, so callers need no return or break after it.
[[noreturn]] void RefuseOutOfRange(NamedEnum auto value) { throw Error("soundEnum is out of range: {}", value); }

}  // namespace

CONTENT_TYPE(SoundManager);

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Required("soundData", &SoundManager::soundData);
    schema.Required("bgMusic", &SoundManager::bgMusic);
    schema.Required("fxSound", &SoundManager::fxSound);
    schema.Required("fxSoundFootStep", &SoundManager::fxSoundFootStep);
    schema.Operation("PlaySoundButton", &SoundManager::PlaySoundButton);
}

void SoundManager::RefuseUnsupported(const std::string& name) { throw Error("{0} is not supported", name); }

void SoundManager::OnFirstFrame() {
    // Elsewhere the buses follow the house's own switches.
    if (GameManager::Instance) {
        const Ref<PlayerDataManager> settings = PlayerDataManager::Instance;
        SettingFxSound(settings->GetSoundSetting());
        SettingMusic(settings->GetMusicSetting());
    }
    EventBroker::GetInstance()->OnLevelStart.Add(this, &SoundManager::DelayFirstGroan);
    isPlayFootStep = false;
    // Groans are timed from now until a level start sets a new delay.
    lastGroanTime = Time::GetGameTime();
}

void SoundManager::SettingFxSound(bool isOn) {
    Switch(*fxSound, isOn);
    Switch(*fxSoundFootStep, isOn);
    Audio::SetMuted(AudioBus::Effects, !isOn);
}

void SoundManager::SettingMusic(bool isOn) {
    Switch(*bgMusic, isOn);
    // Remembered as the target of the next fade-in, because the source's own volume moves during
    // fades. With music off it is 0, so a new track stays silent.
    bgVol = bgMusic->volume;
    Audio::SetMuted(AudioBus::Music, !isOn);
}

// Vibration counts as on until the player has chosen, and any stored value but 1 means off.
bool SoundManager::IsOnVibration() const { return Preferences::GetInt("OnVibration", 1) == 1; }

void SoundManager::PlayBGM(Clip audioClip) {
    bgMusic->loop = true;
    bgMusic->clip = audioClip;
    bgMusic->volume = 0;
    // A fade-out still under way would go on pulling the volume down and then stop the new track,
    // so it is ended before the fade-in begins.
    Tweens::Kill(bgMusic);
    Tweens::Field(bgMusic, &AudioSource::volume, bgVol, kMusicFadeSeconds);
    bgMusic->Play();
}

void SoundManager::PlayBGM(int index) { PlayBGM(At(soundData->AudioBgs, index)); }

void SoundManager::FadeOutMusic() {
    // The track plays on for the second that the fade takes and is stopped only at its end.
    Tweens::Field(bgMusic, &AudioSource::volume, 0, kMusicFadeSeconds).OnComplete(this, [this] { bgMusic->Stop(); });
}

void SoundManager::PlayFxSound(Clip clip) { fxSound->PlayOneShot(clip); }

void SoundManager::PlayFxSound(Clip clip, Source audioSource) {
    // The caller's source takes on the effects volume at this moment; a later change of the
    // setting does not alter it from here.
    audioSource->volume = fxSound->volume;
    audioSource->clip = clip;
    audioSource->Play();
}

// Stops the shared source, whichever sound was asked for on it.
void SoundManager::StopFxSound() { fxSound->Stop(); }

void SoundManager::PlayFxSound(SingleKill soundEnum) { PlayFxSound(At(soundData->AudioSingleKills, soundEnum)); }
void SoundManager::PlayFxSound(MultiKill soundEnum) { PlayFxSound(At(soundData->AudioMultiKills, soundEnum)); }

void SoundManager::PlayFxSound(LevelResult soundEnum) {
    switch (soundEnum) {
        case LevelResult::Win: return PlaySoundWinCrewmate();
        case LevelResult::Lose: return PlaySoundWinImposter();
        default: RefuseOutOfRange(soundEnum);
    }
}

void SoundManager::PlayFxSound(GameSound soundEnum) {
    switch (soundEnum) {
        case GameSound::BGM:
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2: return PlayBGM(ListUlti::GetRandom(soundData->AudioBgs));
        // The boss track is fixed at entry 0, whereas the cases above and the lobby pick at
        // random.
        case GameSound::BGM_BOSS: return PlayBGM(0);
        case GameSound::Footstep: return PlayFootStep();
        case GameSound::Spin: return PlaySoundSpin();
        case GameSound::Lobby: return PlayBGM(ListUlti::GetRandom(soundData->AudioLobbys));
        default: RefuseOutOfRange(soundEnum);
    }
}

void SoundManager::PlayFxSound(BreakableObjectSound soundEnum, Source audioSource) {
    PlayFxSound(At(soundData->BreakableSounds, soundEnum), audioSource);
}
void SoundManager::PlayFxSound(Other soundEnum, Source audioSource) {
    PlayFxSound(At(soundData->Others, soundEnum), audioSource);
}
void SoundManager::PlayFxSound(Cinematic soundEnum, Source audioSource) {
    PlayFxSound(At(soundData->CinematicAudioClips, soundEnum), audioSource);
}

void SoundManager::StopSound(GameSound soundEnum) {
    switch (soundEnum) {
        case GameSound::BGM:
        // All music shares one source, so either value fades out whatever track is on. The boss
        // and bonus values are refused here, though they can be played.
        case GameSound::Lobby: return FadeOutMusic();
        case GameSound::Footstep: return StopFootStep();
        case GameSound::Spin: return StopFxSound();
        default: RefuseOutOfRange(soundEnum);
    }
}

void SoundManager::StopSound(Other soundEnum) {
    if (soundEnum != Other::MineExplode) RefuseOutOfRange(soundEnum);
    StopFxSound();
}

void SoundManager::PlaySoundButton() { PlayFxSound(soundData->AudioClickBtn); }
void SoundManager::PlaySoundSpin() { PlayFxSound(soundData->AudioSpinWheel); }
void SoundManager::PlaySoundRevive() { PlayFxSound(soundData->AudioRevive); }
void SoundManager::PlaySoundReward() { PlayFxSound(soundData->AudioReward); }
void SoundManager::PlaySoundWinCrewmate() { PlayFxSound(soundData->AudioWin); }
void SoundManager::PlaySoundWinImposter() { PlayFxSound(soundData->AudioLose); }
void SoundManager::PlaySoundOverTime() { PlayFxSound(soundData->AudioOverTime); }
void SoundManager::PlayGunReloadSound() { PlayFxSound(soundData->reloadGun); }
void SoundManager::PlayMissionSucessSound() { PlayFxSound(soundData->missonSucessful); }
void SoundManager::PlayMissionFailSound() { PlayFxSound(soundData->missionFailed); }
void SoundManager::PlayRoleSpinSound() { PlayFxSound(soundData->RoleSpin); }
void SoundManager::PlayRoleSpinStopSound() { PlayFxSound(soundData->RoleSpinStop); }
void SoundManager::PlayBoosterSound(Booster type) { PlayFxSound(At(soundData->AudioSkills, type)); }
void SoundManager::PlayKillAdlibSound(int index) { PlayFxSound(At(soundData->adlibKills, index)); }
void SoundManager::PlayDieAdlibSound(int index) { PlayFxSound(At(soundData->adlibDies, index)); }
void SoundManager::PlayAlertAdlibSound(int index) { PlayFxSound(At(soundData->adlibAlert, index)); }

void SoundManager::PlaySoundCollectible(TypeSoundIngame typeSound) {
    // PICK_COIN has the value 1 and takes entry 0. NONE would give -1, which At rejects by
    // throwing.
    PlayFxSound(At(soundData->ListAudioCollects, static_cast<int>(typeSound) - 1));
}

void SoundManager::PlayOpenDoorSound(Source audioSource) { PlayFxSound(soundData->DoorOpen, audioSource); }
void SoundManager::PlayPutDownSound(Source source) { PlayFxSound(soundData->putdownSound, source); }
void SoundManager::PlayPropSound(Source source) { PlayFxSound(soundData->PropSound, source); }
void SoundManager::PlayClosetSound(int type, Source source) {
    PlayFxSound(At(soundData->ClosetHideSound, type), source);
}
void SoundManager::PlaySoundZombieTransformation(Source audioSource) {
    PlayFxSound(soundData->AudioZombieTurn, audioSource);
}
void SoundManager::PlaySoundZombieDie(Source audioSource) { PlayFxSound(soundData->AudioZombieDie, audioSource); }

void SoundManager::PlayObjectBrokenSound(Vec3 position) {
    // Played at a place in the level without a source, so the effects volume is passed along by
    // hand.
    Audio::PlayAt(soundData->ObjectBroken, position, fxSound->volume);
}

void SoundManager::PlayHumanDieSoundAt(Vec3 position) {
    // An empty list is passed over in silence here.
    if (!soundData->AudiosHumanDie.empty()) Audio::PlayAt(soundData->AudiosHumanDie.front(), position, fxSound->volume);
}

void SoundManager::PlaySleepSound(const Character& sleeper) {
    // Set before the clip starts, so that it repeats on the sleeper's own source.
    sleeper.audioSource->loop = true;
    PlayFxSound(soundData->SleepSound, sleeper.audioSource);
}

void SoundManager::PlayDeadSound(bool isHuman, Source audioSource) {
    PlayFxSound(isHuman ? ListUlti::GetRandom(soundData->AudiosHumanDie) : soundData->AudioZombieDie, audioSource);
}

void SoundManager::PlayWeaponSound(Role role, bool isHit, Source audioSource) {
    const SoundData::WeaponSound& sounds = At(soundData->AudioAttacks, role);
    if (isHit) {
        // A one-shot leaves the source's clip and volume as they are, while a swing replaces both.
        audioSource->PlayOneShot(sounds.hit);
    } else {
        PlayFxSound(sounds.swing, audioSource);
    }
}

void SoundManager::PlayJumpSound(Role role, Source source) {
    // Roles outside this span make no sound. The test relies on the order of Role, and the list
    // needs an entry for each role up to Pig.
    if (Role::Baby <= role && role <= Role::Pig) PlayFxSound(At(soundData->JumpSounds, role), source);
}

void SoundManager::DelayFirstGroan() {
    constexpr int kLeastSeconds = 5, kMostSeconds = 9;
    groanInterval = static_cast<float>(Random::Range(kLeastSeconds, kMostSeconds + 1));
    // The start time is put in the future, and PlayGroanSound then waits for the interval on top
    // of it. With an interval of 5 drawn at time 100, this becomes 105 and the first groan can
    // come only after 110.
    lastGroanTime = Time::GetGameTime() + groanInterval;
}

void SoundManager::PlayGroanSound(const Character& character) {
    constexpr int kLeastSeconds = 3, kMostSeconds = 4;
    // One timer serves all characters: whoever asks first after the interval groans, and the
    // others stay quiet until the next one has passed. Each groan draws a new interval of 3 or 4
    // seconds.
    if (Time::GetGameTime() - lastGroanTime <= groanInterval) return;
    lastGroanTime = Time::GetGameTime();
    groanInterval = static_cast<float>(Random::Range(kLeastSeconds, kMostSeconds + 1));
    PlayFxSound(character.dieSound, character.groanAudioSource);
}

void SoundManager::PlayFootStep(Clip audioClip) {
    // Further calls do nothing until StopFootStep, even with another clip, so the steps are not
    // restarted while the character keeps moving.
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    fxSoundFootStep->clip = audioClip ? audioClip : GetDefaultFootStep(*soundData);
    fxSoundFootStep->Play();
    // Reached once for each start of the steps, not on every call, and only where a GameManager
    // exists.
    if (GameManager::Instance) Analytics::LogFirstLogJoystick();
}

void SoundManager::StopFootStep() {
    fxSoundFootStep->Stop();
    // Without this the next PlayFootStep would return at once and the steps would stay silent.
    isPlayFootStep = false;
}

}  // namespace fennick
