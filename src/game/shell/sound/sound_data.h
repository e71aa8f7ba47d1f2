#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fennick {

/// The clips of the chase levels.
class SoundData : public Component {
public:
    using Clip = Ref<AudioClip>;
    using Clips = std::vector<Clip>;

    struct WeaponSound {
        static void Describe(Schema<WeaponSound>& schema);

        Clip swing;
        Clip hit;
    };

    static void Describe(Schema<SoundData>& schema);

    Clip AudioClickBtn;
    Clip AudioFootStepHuman;
    Clip AudioFootStepZombie;
    Clip AudioRevive;
    Clip AudioReward;
    Clip AudioSpinWheel;
    Clip AudioWin;
    Clip AudioLose;
    Clips AudioLobbys;
    Clips AudioBgs;
    /// By `SoundManager::Cinematic`.
    Clips CinematicAudioClips;
    Clip AudioOverTime;
    /// By `SingleKill`.
    Clips AudioSingleKills;
    /// By `MultiKill`.
    Clips AudioMultiKills;
    /// By `Role`, from `Baby` to `Pig`.
    Clips JumpSounds;
    /// By `Booster`.
    Clips AudioSkills;
    /// By `Role`.
    std::vector<WeaponSound> AudioAttacks;
    Clip reloadGun;
    Clip AudioZombieTurn;
    Clip AudioZombieDie;
    Clips AudiosHumanDie;
    Clip ObjectBroken;
    /// By `SoundManager::BreakableObjectSound`: how each kind of breakable prop comes apart.
    Clips BreakableSounds;
    Clip DoorOpen;
    /// By `TypeSoundIngame`, from `PICK_COIN`.
    Clips ListAudioCollects;
    Clips adlibKills;
    Clips adlibDies;
    Clips adlibAlert;
    Clip missonSucessful;
    Clip missionFailed;
    /// By `SoundManager::Other`.
    Clips Others;
    Clip putdownSound;
    Clip SleepSound;
    Clip RoleSpin;
    Clip RoleSpinStop;
    Clips ClosetHideSound;
    Clip PropSound;
};

/// Marks an object as a sound effect of a level.
class SoundFxIngame : public Component {};

}  // namespace fennick
