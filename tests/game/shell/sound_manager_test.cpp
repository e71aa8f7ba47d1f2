/*
 * These tests check which clips the sound manager plays, when it refuses, and how fades and stored
 * switches affect what is heard. ChaseSound works on a bare scene with a door as an extra source,
 * while ChaseSceneSound starts a real chase, where the stored switches take effect. Results are
 * read from the audio sources themselves or by listening to the mixed output for a short time.
 */
#include "game/shell/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "game/characters/actor/character.h"
#include "platform/preferences.h"
#include "support/chase_test.h"
#include "support/hearing.h"

namespace fennick {

namespace {

using GameSound = SoundManager::GameSound;

class ChaseSound : public GameTest {
public:
    ChaseSound() {
        LoadYaml("[{template: System/PlayerData}, {name: Door, AudioSource: {}}]");
        sound = SoundManager::GetInstance();
        music = At<AudioSource>("SoundManager/Music");
        door = At<AudioSource>("Door");
    }

    Ref<SoundManager> sound;
    Ref<AudioSource> music, door;
};

TEST_F(ChaseSound, NewMusicCancelsAFadeOut) {
    sound->PlayFxSound(GameSound::Lobby);
    RunSeconds(1.1f);
    sound->StopSound(GameSound::Lobby);
    // The lobby music is still fading out when the new music starts. Had that fade gone on, the
    // source would have been stopped or left below full volume by the check 1.1 s later.
    RunSeconds(0.5f);
    sound->PlayFxSound(GameSound::BGM_BOSS);
    RunSeconds(1.1f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip->address, "music/chase");
    EXPECT_EQ(music->volume, 1);
    // Stopping BGM also ends music that was started as BGM_BOSS.
    sound->StopSound(GameSound::BGM);
    RunSeconds(1.1f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(ChaseSound, StoredSwitchesDoNotReachOutsideTheChaseScene) {
    Preferences::SetInt("SoundSetting", 0);
    // A frame passes between the change and the click, so the button is heard despite the switch
    // and not because the change came too late.
    RunFrames();
    sound->PlaySoundButton();
    EXPECT_FALSE(Listen(*this, 0.2f).IsSilent());
}

using ChaseSceneSound = ChaseTest;

TEST_F(ChaseSceneSound, GroansKeepAwayFromTheStartAndFromEachOther) {
    StartPlaying();
    // The waits below add up to many seconds of chase, and the player must stay alive through them
    // to groan.
    Me().SetCanDie(false);
    // Stops the source first, so that IsPlaying() tells whether this very call started a groan and
    // not whether an older one is still sounding.
    const auto groans = [] {
        Me().groanAudioSource->Stop();
        SoundManager::GetInstance()->PlayGroanSound(Me());
        return Me().groanAudioSource->IsPlaying();
    };
    RunSeconds(5);
    EXPECT_FALSE(groans());
    ASSERT_TRUE(RunUntil(groans, 14));
    EXPECT_EQ(Me().groanAudioSource->clip, Me().dieSound);
    // The gap counts from the groan that ended the wait above. At 2.9 s the next is refused and at
    // 4.1 s it is allowed, so the refused attempt does not start the gap anew.
    RunSeconds(2.9f);
    EXPECT_FALSE(groans());
    RunSeconds(1.2f);
    EXPECT_TRUE(groans());
}

TEST_F(ChaseSceneSound, StoredSwitchesSilenceEverythingEvenButtonClicks) {
    // Both switches are stored before play starts. The value 2 silences effects just as 0 silences
    // music, so a nonzero setting is not enough to mean on.
    Preferences::SetInt("SoundSetting", 2);
    Preferences::SetInt("MusicSetting", 0);
    const auto click = [] { Audio::Play(Assets::Load<AudioClip>("ui/click")); };
    StartPlaying();
    const Ref<SoundManager> sound = SoundManager::GetInstance();
    sound->PlayFxSound(GameSound::BGM);
    sound->PlayFxSound(LevelResult::Win);
    sound->PlayOpenDoorSound(Me().audioSource);
    click();
    EXPECT_TRUE(Listen(*this, 0.5f).IsSilent());
    sound->StopFxSound();
    // Turning effects on through the manager makes the same click audible, which shows that the
    // silence came from the switch. The earlier effects are stopped first so that they cannot be
    // mistaken for it.
    sound->SettingFxSound(true);
    click();
    EXPECT_FALSE(Listen(*this, 0.2f).IsSilent());
}

TEST_F(ChaseSound, EachValueFindsItsClipOrIsRefused) {
    sound->PlayJumpSound(Role::NextBot, door);
    // A role without a jump sound is passed over quietly, unlike the unsupported values below,
    // which throw.
    EXPECT_FALSE(door->IsPlaying());
    sound->PlayJumpSound(Role::Pig, door);
    EXPECT_EQ(door->clip->address, "voices/oink");
    sound->PlayFxSound(SoundManager::Other::TeleportOut, door);
    EXPECT_EQ(door->clip->address, "powers/teleport_out");
    // Runs through the whole enum, so a new role that the weapon sounds do not handle fails here.
    for (const Role role : EnumValues<Role>()) EXPECT_NO_THROW(sound->PlayWeaponSound(role, false, door));
    EXPECT_NO_THROW(sound->PlayFxSound(TypeSoundIngame::COLLECT_KEY));
    EXPECT_NO_THROW(sound->PlayFxSound(SoundManager::BreakableObjectSound::tree));
    EXPECT_THROW(sound->PlayFxSound(GameSound::Sleep), Error);
    EXPECT_THROW(sound->StopSound(SoundManager::Other::TeleportIn), Error);
    EXPECT_THAT([&] { sound->PlayFxSound(WeaponType::bat); }, testing::ThrowsMessage<Error>("bat is not supported"));
}

}  // namespace

}  // namespace fennick
