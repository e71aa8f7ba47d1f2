/*
 * Ties the clips of the chase levels to the names under which content supplies them. SoundManager
 * reads the lists by position, often with an enumeration's value as the index, so the order of the
 * entries matters as much as their number.
 */
#include "game/shell/sound/sound_data.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(SoundData);
CONTENT_TYPE(SoundFxIngame);

void SoundData::WeaponSound::Describe(Schema<WeaponSound>& schema) {
    // Attack sounds come in pairs, one for the swing and one for the hit, each pair standing at
    // its role's index.
    schema.Field("swing", &WeaponSound::swing);
    schema.Field("hit", &WeaponSound::hit);
}

void SoundData::Describe(Schema<SoundData>& schema) {
    schema.Required("AudioClickBtn", &SoundData::AudioClickBtn);
    schema.Required("AudioFootStepHuman", &SoundData::AudioFootStepHuman);
    schema.Required("AudioFootStepZombie", &SoundData::AudioFootStepZombie);
    schema.Required("AudioRevive", &SoundData::AudioRevive);
    schema.Required("AudioReward", &SoundData::AudioReward);
    schema.Required("AudioSpinWheel", &SoundData::AudioSpinWheel);
    schema.Required("AudioWin", &SoundData::AudioWin);
    schema.Required("AudioLose", &SoundData::AudioLose);
    schema.Required("AudioLobbys", &SoundData::AudioLobbys);
    // Entry 0 doubles as the boss music; the ordinary and bonus levels draw from the whole list.
    schema.Required("AudioBgs", &SoundData::AudioBgs);
    schema.Required("CinematicAudioClips", &SoundData::CinematicAudioClips);
    schema.Required("AudioOverTime", &SoundData::AudioOverTime);
    schema.Required("AudioSingleKills", &SoundData::AudioSingleKills);
    schema.Required("AudioMultiKills", &SoundData::AudioMultiKills);
    // The role's value is the index here too, with no offset, so the entries must follow the order
    // of Role.
    schema.Required("JumpSounds", &SoundData::JumpSounds);
    schema.Required("AudioSkills", &SoundData::AudioSkills);
    schema.Required("AudioAttacks", &SoundData::AudioAttacks);
    schema.Required("reloadGun", &SoundData::reloadGun);
    schema.Required("AudioZombieTurn", &SoundData::AudioZombieTurn);
    schema.Required("AudioZombieDie", &SoundData::AudioZombieDie);
    // A death at a bare position uses the first entry, while a death on a character's source draws
    // one at random.
    schema.Required("AudiosHumanDie", &SoundData::AudiosHumanDie);
    schema.Required("ObjectBroken", &SoundData::ObjectBroken);
    schema.Required("BreakableSounds", &SoundData::BreakableSounds);
    schema.Required("DoorOpen", &SoundData::DoorOpen);
    // The index is the enumeration's value less one, as NONE has no entry: PICK_COIN takes entry 0
    // and COLLECT_KEY entry 2.
    schema.Required("ListAudioCollects", &SoundData::ListAudioCollects);
    schema.Required("adlibKills", &SoundData::adlibKills);
    schema.Required("adlibDies", &SoundData::adlibDies);
    schema.Required("adlibAlert", &SoundData::adlibAlert);
    schema.Required("missonSucessful", &SoundData::missonSucessful);
    schema.Required("missionFailed", &SoundData::missionFailed);
    schema.Required("Others", &SoundData::Others);
    schema.Required("putdownSound", &SoundData::putdownSound);
    schema.Required("SleepSound", &SoundData::SleepSound);
    schema.Required("RoleSpin", &SoundData::RoleSpin);
    schema.Required("RoleSpinStop", &SoundData::RoleSpinStop);
    schema.Required("ClosetHideSound", &SoundData::ClosetHideSound);
    schema.Required("PropSound", &SoundData::PropSound);
}

}  // namespace fennick
