#pragma once

#include "game/data/roles/role.h"
#include "game/data/roles/weapon_type.h"
#include "game/shell/level/level_result.h"
#include "game/shell/made_on_first_use.h"
#include "game/shell/sound/sound_kinds.h"

namespace fennick {

class AudioClip;
class AudioSource;
class Character;
class SoundData;

/// The chase levels' music and effects. It goes with its scene.
/// A value that stands for no sound raises an error, and so does an index past the end of its list.
class SoundManager : public MadeOnFirstUse<SoundManager> {
public:
    NESTED_NAMED_ENUM(GameSound, BGM, BGM_BONUS, BGM_BONUS_2, BGM_BOSS, Footstep, Spin, Lobby, Sleep, Putdown);
    NESTED_NAMED_ENUM(Other, MineExplode, TeleportIn, TeleportOut, WeaponTake);
    NESTED_NAMED_ENUM(BreakableObjectSound, pots, stone, chest, tree);
    NESTED_NAMED_ENUM(Cinematic, DragonAppear, DragonTakePrincess, GateOpen);

    using Clip = const Ref<AudioClip>&;
    using Source = const Ref<AudioSource>&;

    static constexpr char kAddress[] = "System/SoundManager";

    static void Describe(Schema<SoundManager>& schema);

    // The switches also mute their whole bus, and with it button clicks and the sources in the scene.
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    bool IsOnVibration() const;

    /// Fades in, in place of whatever music was playing.
    void PlayBGM(Clip audioClip);
    void PlayBGM(int index);

    /// Over the other effects.
    void PlayFxSound(Clip clip);
    /// In place of what the source was playing.
    void PlayFxSound(Clip clip, Source audioSource);
    void StopFxSound();

    void PlayFxSound(SingleKill soundEnum);
    void PlayFxSound(MultiKill soundEnum);
    void PlayFxSound(LevelResult soundEnum);
    void PlayFxSound(GameSound soundEnum);
    void PlayFxSound(TypeSoundIngame soundEnum) { PlaySoundCollectible(soundEnum); }
    void PlayFxSound(NamedEnum auto soundEnum) { PlayFxSound(soundEnum, fxSound); }

    void PlayFxSound(BreakableObjectSound soundEnum, Source audioSource);
    void PlayFxSound(Other soundEnum, Source audioSource);
    void PlayFxSound(Cinematic soundEnum, Source audioSource);
    void PlayFxSound(NamedEnum auto soundEnum, Source) { RefuseUnsupported(ToString(soundEnum)); }

    void StopSound(GameSound soundEnum);
    void StopSound(Other soundEnum);
    void StopSound(LevelResult) { StopFxSound(); }
    void StopSound(WeaponType) { StopFxSound(); }
    void StopSound(TypeSoundIngame) { StopFxSound(); }
    void StopSound(NamedEnum auto soundEnum) { RefuseUnsupported(ToString(soundEnum)); }

    void PlaySoundButton();
    void PlaySoundSpin();
    void PlaySoundRevive();
    void PlaySoundReward();
    /// The level is won.
    void PlaySoundWinCrewmate();
    /// The level is lost.
    void PlaySoundWinImposter();
    void PlaySoundOverTime();
    void PlayGunReloadSound();
    void PlayMissionSucessSound();
    void PlayMissionFailSound();
    void PlayRoleSpinSound();
    void PlayRoleSpinStopSound();
    void PlayBoosterSound(Booster type);
    void PlayKillAdlibSound(int index);
    void PlayDieAdlibSound(int index);
    void PlayAlertAdlibSound(int index);
    void PlaySoundCollectible(TypeSoundIngame typeSound);

    void PlayOpenDoorSound(Source audioSource);
    void PlayPutDownSound(Source source);
    void PlayPropSound(Source source);
    void PlayClosetSound(int type, Source source);
    void PlaySoundZombieTransformation(Source audioSource);
    void PlaySoundZombieDie(Source audioSource);
    void PlayObjectBrokenSound(Vec3 position);
    /// The first of the people's cries, where a fright is put an end to.
    void PlayHumanDieSoundAt(Vec3 position);
    /// Leaves the sleeper's source looping.
    void PlaySleepSound(const Character& sleeper);
    void PlayDeadSound(bool isHuman, Source audioSource);
    void PlayWeaponSound(Role role, bool isHit, Source audioSource);
    void PlayJumpSound(Role role, Source source);
    /// Does nothing within a few seconds of the last groan, or of the level's start.
    void PlayGroanSound(const Character& character);

    /// Loops until `StopFootStep`; a second call meanwhile does nothing.
    void PlayFootStep(Clip audioClip = nullptr);
    void StopFootStep();

private:
    [[noreturn]] static void RefuseUnsupported(const std::string& name);

    void OnFirstFrame() override;
    void DelayFirstGroan();
    void FadeOutMusic();

    Ref<SoundData> soundData;
    Ref<AudioSource> bgMusic;
    Ref<AudioSource> fxSound;
    Ref<AudioSource> fxSoundFootStep;
    /// The volume that the music fades in to.
    float bgVol = 1;
    bool isPlayFootStep = false;
    float lastGroanTime = 0;
    float groanInterval = 0;
};

}  // namespace fennick
