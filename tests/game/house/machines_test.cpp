/*
 * Plays the tapping machines in the shipped house and checks the pet's change of body, the bar,
 * the pay, the music and the prompt. Entering a machine leads to play after a short wait; taps
 * raise the controller's progress while time drains it, and play ends when the bar fills, runs out
 * or is quit. The pet then gets its own body and controls back, sometimes after a delay, so tests
 * wait for that before starting another machine. Hats and rewards live in the save, and hats are
 * written there before the house starts.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/characters/actor/character.h"
#include "game/house/components/colliger_event.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/machines/gclicker_object.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/wardrobe/zade_skin_changer.h"
#include "platform/clock.h"
#include "support/hearing.h"
#include "support/house_test.h"

namespace fennick {
namespace {

class HouseMachines : public HouseTest {
protected:
    HouseMachines() { SaveReturningPlayer(); }

    static ModelSwitcher& Switcher() { return *House().player->modelSwitcher; }
    static Ref<SceneObject> ClickerCat() { return Switcher().clickerModel; }
    static GclickerController& Controller() { return *GclickerController::Instance; }
    GclickerObject& Machine(const std::string& name) const {
        return *ObjectAt("Pastimes/Machines/" + name)->Find<GclickerObject>();
    }

    // Play does not begin in the call itself, so this waits up to 3 seconds. A fatal failure here
    // returns from the helper and not from the calling test.
    void StartPlaying(const std::string& name) {
        Machine(name).EnterMachine();
        ASSERT_TRUE(RunUntil([] { return Controller().isPlaying; }, 3)) << name;
    }
    /// Taps at this rate until the play ends or the time is up, and says how long the play lasted.
    float TapAway(float perSecond, float seconds) {
        float played = 0;
        // Time is counted in whole tap intervals, so the result can be off by one of them: half a
        // second at two taps a second.
        while (Controller().isPlaying && played < seconds) {
            Controller().Click();
            RunSeconds(1 / perSecond);
            played += 1 / perSecond;
        }
        return played;
    }
    // The body, the movement and the busy flag are restored separately, so the pet counts as free
    // when the three agree.
    bool IsBackOnItsFeet() const { return switcherIsIngame() && Cat().CanMove() && !House().player->isBusyInteracting; }
    static bool switcherIsIngame() { return Switcher().currentTypeModel == TypeModel::Ingame; }
    bool ShowsWellDone() const { return ObjectAt("Ui/WellDone")->IsActive(); }
};

TEST_F(HouseMachines, TheClickerBodyTakesThePetsPlaceAndTheControlsGoWithIt) {
    StartAtHome();
    ModelSwitcher& switcher = Switcher();
    EXPECT_FALSE(ClickerCat()->IsActive());
    EXPECT_EQ(switcher.Model(), switcher.ingModel);

    // The clicker body is moved to the pet before the switch, otherwise it would appear wherever
    // it was last. The way back below has the same order: place the pet first, then switch.
    switcher.UpdateClickerPosAndRot();
    switcher.SwitchModel(TypeModel::Clicker);
    EXPECT_TRUE(ClickerCat()->IsActive());
    EXPECT_FALSE(switcher.ingModel->IsActive());
    EXPECT_FALSE(ObjectAt("Controls")->IsActive());
    EXPECT_FALSE(Cat().CanMove());
    EXPECT_NEAR(glm::distance(ClickerCat()->GetPosition(), Cat().GetPosition()), 0, 1e-3f);

    switcher.PlayAnimClicker(TypeClickerAnim::Piano);
    switcher.UpdateAnimClickerSpd(1.5f);
    RunSeconds(0.5f);
    const Animator& animator = *switcher.clickerAnim;
    EXPECT_EQ(animator.GetState(), AnimatorKey("Clicker"));
    EXPECT_EQ(animator.GetFloat("clickerFactor"), 1);

    const Vec3 elsewhere = Cat().GetPosition() + Vec3(1, 0, 0);
    switcher.UpdateIngPosAndRot(elsewhere, Euler(0, 90, 0));
    switcher.SwitchModel(TypeModel::Ingame);
    RunSeconds(0.2f);
    EXPECT_FALSE(ClickerCat()->IsActive());
    EXPECT_TRUE(ObjectAt("Controls")->IsActive());
    EXPECT_TRUE(Cat().CanMove());
    EXPECT_NEAR(glm::distance(Cat().GetPosition(), elsewhere), 0, 0.1f);
}

TEST_F(HouseMachines, TheEquippedHatSitsOnBothBodiesAndOnlyOneAtATime) {
    constexpr int kCrown = 10;
    // As a save is once the wardrobe has been set up: the bare head owned, and the crown worn.
    BriselDataManager::SetUnlockCosmetic(TypeCosmetic::Hat, 0);
    BriselDataManager::SetEquipCosmetic(TypeCosmetic::Hat, kCrown);
    StartAtHome();
    // True when the hat is active on the pet's figure and on the clicker body, so a change that
    // reaches one of them fails. It uses the object's own flag because the clicker body is
    // inactive here.
    const auto worn = [this](const std::string& hat) {
        return ObjectAt("Player/Alive/Figure")->FindChild("**/Hats/" + hat)->IsActiveSelf() &&
               ClickerCat()->FindChild("**/Hats/" + hat)->IsActiveSelf();
    };
    EXPECT_TRUE(worn("Crown"));

    Switcher().SkinChanger()->ChangeSkin(TypeCosmetic::Hat, 1);
    EXPECT_TRUE(worn("Party"));
    EXPECT_FALSE(ClickerCat()->FindChild("**/Hats/Crown")->IsActiveSelf());
    // Number 0 is the bare head, so choosing it takes the party hat off and puts nothing in its
    // place.
    Switcher().SkinChanger()->ChangeSkin(TypeCosmetic::Hat, 0);
    EXPECT_FALSE(ClickerCat()->FindChild("**/Hats/Party")->IsActiveSelf());
}

// A save may name a hat that the wardrobe does not have (any more): the cat goes bare-headed, and can still dress up.
TEST_F(HouseMachines, AHatThatTheWardrobeDoesNotHaveLeavesTheHeadBare) {
    BriselDataManager::SetUnlockCosmetic(TypeCosmetic::Hat, 0);
    // No hat has the number 42, and the start must cope with that instead of failing.
    BriselDataManager::SetEquipCosmetic(TypeCosmetic::Hat, 42);
    StartAtHome();
    // Looks through the whole list of hats, so a wrong hat shown in place of the missing one is
    // caught as well.
    const auto bare = [this] {
        return std::ranges::none_of(ClickerCat()->FindChild("**/Hats")->GetChildren(),
                                    [](const Ref<SceneObject>& hat) { return hat->IsActiveSelf(); });
    };
    EXPECT_TRUE(bare());
    ZadeSkinChanger& skins = *Switcher().SkinChanger();
    skins.ChangeSkin(TypeCosmetic::Hat, 1);
    EXPECT_TRUE(ClickerCat()->FindChild("**/Hats/Party")->IsActiveSelf());
    // A negative number also clears the head, after a valid hat was worn.
    skins.ChangeSkin(TypeCosmetic::Hat, -1);
    EXPECT_TRUE(bare());
}

// The drums wait for the pet to linger; the others offer themselves as it steps in. None offers to a busy pet.
TEST_F(HouseMachines, AZoneOffersItsMachineToThePetAloneAndNotWhileItIsBusy) {
    StartAtHome();
    const Ref<SceneObject> button = ObjectAt("Ui/Hud/Interact");
    const Ref<Collider> pet = Cat().selfCollider;
    // A zone's own collider stands in for something other than the pet. The zone must tell them
    // apart by the collider passed in.
    const Ref<Collider> other = ObjectAt("Pastimes/Machines/Piano/Zone")->Find<Collider>();
    for (const auto& [machine, offersOnEntry] : {std::pair{"Drums", false}, {"Piano", true}, {"Horse", true}}) {
        const ColligerEvent& zone = *ObjectAt(fmt::format("Pastimes/Machines/{}/Zone", machine))->Find<ColligerEvent>();
        // The events are raised by hand, so entering and lingering can be checked apart without
        // moving the pet.
        zone.onEnterTrigger.Raise(other);
        zone.onStayTrigger.Raise(other);
        EXPECT_FALSE(button->IsActive()) << machine;
        zone.onEnterTrigger.Raise(pet);
        EXPECT_EQ(button->IsActive(), offersOnEntry) << machine;
        zone.onStayTrigger.Raise(pet);
        EXPECT_TRUE(button->IsActive()) << machine;
        // The button is showing at this point, so the next stay event has to take it away and not
        // merely refrain from showing it.
        House().player->isBusyInteracting = true;
        zone.onStayTrigger.Raise(pet);
        EXPECT_FALSE(button->IsActive()) << machine;
        House().player->isBusyInteracting = false;
        // Brings the button back once the pet is free, so that the exit has something to hide.
        zone.onStayTrigger.Raise(pet);
        zone.onExitTrigger.Raise(pet);
        EXPECT_FALSE(button->IsActive()) << machine;
    }
}

TEST_F(HouseMachines, LeftAloneTheBarDrainsInTwentySecondsAndEndsWithTheSoundButNoReward) {
    StartAtHome();
    const int cookies = BriselDataManager::GetCookie();
    StartPlaying("Drums");
    // The bar starts at 20 and loses 1 a second. At 19.5 seconds a little is left; 0.6 later, at
    // 20.1, it has run out.
    EXPECT_NEAR(Controller().progress, 20, 0.1f);
    EXPECT_FALSE(ObjectAt("Ui/Hud/Task")->IsActive());
    RunSeconds(19.5f);
    EXPECT_TRUE(Controller().isPlaying);
    RunSeconds(0.6f);
    EXPECT_FALSE(Controller().isPlaying);
    EXPECT_TRUE(SoundController::Instance->uiSfx->IsPlaying());
    EXPECT_FALSE(ShowsWellDone());
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_EQ(BriselDataManager::GetTimeClickerRewarded("DRUMS"), "");
    // Play is over before the pet is released, so the body and controls are waited for separately.
    ASSERT_TRUE(RunUntil([this] { return IsBackOnItsFeet(); }, 4));
    EXPECT_TRUE(ObjectAt("Pastimes/Machines/Drums/Blink")->IsActive());
    EXPECT_TRUE(ObjectAt("Ui/Hud/Task")->IsActive());
}

TEST_F(HouseMachines, TwoTapsASecondFillTheBarInSixteenSecondsAndEachMachinePaysOnceADay) {
    constexpr int kDailyCookies = 15;
    StartAtHome();
    const int cookies = BriselDataManager::GetCookie();
    StartPlaying("Drums");
    // A tap adds 3, so two a second minus the drain of 1 gain 5 a second. In 16 seconds that is 80
    // on top of the starting 20, which fills the bar at 100. The margin covers one tap interval.
    EXPECT_NEAR(TapAway(2, 30), 16, 0.6f);
    EXPECT_TRUE(ShowsWellDone());
    // Read before the pet is back on its feet: the pay is given as the play ends.
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + kDailyCookies);
    EXPECT_NE(BriselDataManager::GetTimeClickerRewarded("DRUMS"), "");
    ASSERT_TRUE(RunUntil([this] { return IsBackOnItsFeet(); }, 4));

    StartPlaying("Drums");
    TapAway(10, 30);
    ASSERT_TRUE(RunUntil([this] { return IsBackOnItsFeet(); }, 4));
    // The bar was filled again, but the drums have already paid today. The record is kept per
    // machine, which is why the piano still pays below.
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + kDailyCookies) << "the same day";

    StartPlaying("Piano");
    TapAway(10, 30);
    ASSERT_TRUE(RunUntil([this] { return IsBackOnItsFeet(); }, 4));
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 2 * kDailyCookies) << "another machine";

    // Moves the test clock instead of waiting. A full day guarantees another date at whatever hour
    // the test runs.
    platform->GetClock().SetUtcNow(platform->GetClock().GetUtcNow() + std::chrono::hours(24));
    StartPlaying("Drums");
    TapAway(10, 30);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 3 * kDailyCookies) << "the next day";
}

TEST_F(HouseMachines, TheSpeedStopsAtItsCapAndTheMusicSpeedsUpInTheSameKey) {
    StartAtHome();
    StartPlaying("Treadmill");
    // The taps come without a frame between them, so the speed has no time to fall and stops
    // exactly at its cap of 100.
    for (int i = 0; i < 20; ++i) Controller().Click();
    EXPECT_EQ(Machine("Treadmill").CurrentSpd, 100);
    // The music and the animation take over the new speed in the next frame.
    RunFrames(1);
    const AudioSource& music = *SoundController::Instance->bgMusic;
    EXPECT_NEAR(music.playbackRate, 1.5f, 0.01f);
    // The shift is the inverse of the rate: 1.5 × 1/1.5 = 1, so the music is faster but keeps its
    // key.
    EXPECT_NEAR(Audio::GetMusicPitchShift(), 1 / 1.5f, 0.01f);
    // The animation's speed is a base of 0.6 plus 1.6 at full machine speed, 2.2 together.
    EXPECT_NEAR(Switcher().clickerAnim->GetFloat("clickerSpd"), 0.6f + 1.6f, 0.05f);

    RunSeconds(2);
    EXPECT_LT(music.playbackRate, 1.5f);
    EXPECT_GT(Machine("Treadmill").CurrentSpd, 0);
    Controller().Exit(false);
    // No frame runs after Exit, so the call itself must put the rate and the pitch back.
    EXPECT_EQ(music.playbackRate, 1);
    EXPECT_EQ(Audio::GetMusicPitchShift(), 1);
}

TEST_F(HouseMachines, TheMusicKeepsItsKeyWhileThePlaySpeedsItUp) {
    constexpr float kToneHertz = 440;
    StartAtHome();
    // Muting the effects leaves the tone as what is measured, without tap sounds disturbing the
    // frequency.
    Audio::SetMuted(AudioBus::Effects, true);
    SoundController::Instance->PlayBGM(Assets::Load<AudioClip>("test/long_tone"));
    StartPlaying("Treadmill");
    RunSeconds(1.5f);
    for (int i = 0; i < 20; ++i) Controller().Click();
    RunFrames(1);
    // Without a raised rate the tone would be right anyway and prove nothing. Sped up by 1.5
    // without correction, 440 would be heard as 660, far outside the margin of 12.
    ASSERT_GT(SoundController::Instance->bgMusic->playbackRate, 1.4f);
    EXPECT_NEAR(Listen(*this, 0.5f).frequency, kToneHertz, 12);
}

// The treadmill lets the pet off at once when it quits; the others keep it there for a moment whatever happened.
TEST_F(HouseMachines, QuittingTheTreadmillStepsOffAtOnceButTheDrumsWaitTheirMoment) {
    StartAtHome();
    for (const auto& [machine, isOffAtOnce] : {std::pair{"Treadmill", true}, {"Drums", false}}) {
        StartPlaying(machine);
        Controller().Exit(false);
        // Falls between the two behaviours: the treadmill has already given the body back, while
        // the drums still hold the pet.
        RunSeconds(1.4f);
        EXPECT_EQ(switcherIsIngame(), isOffAtOnce) << machine;
        ASSERT_TRUE(RunUntil([this] { return IsBackOnItsFeet(); }, 3)) << machine;
        // Gives the pet time to settle before its place is compared with the machine's Off marker.
        RunSeconds(0.5f);
        const Vec3 off = ObjectAt(fmt::format("Pastimes/Machines/{}/Off", machine))->GetPosition();
        EXPECT_LT(glm::distance(Cat().GetPosition(), off), 0.2f) << machine << " stands at " << Cat().GetPosition().y;
    }
}

TEST_F(HouseMachines, ATapSqueezesThePromptAndThePulseWaitsForTheLastSqueeze) {
    StartAtHome();
    StartPlaying("Piano");
    const Ref<SceneObject> prompt = ObjectAt("Ui/Pastimes/Machines/Clicker/Prompt");
    const auto scale = [&] { return prompt->GetLocalScale().x; };
    RunSeconds(0.3f);
    EXPECT_GT(scale(), 1.01f) << "pulsing";

    const TestPlayer::Finger first = player.Press("Clicker/TapArea");
    // Stops partway into the first squeeze, so the second press has a visible jump back to make.
    RunSeconds(0.07f);
    const float squeezed = scale();
    const TestPlayer::Finger second = player.Press("Clicker/TapArea");
    // No time passes between the press and this check, so the restart must reset the scale at
    // once.
    EXPECT_GT(scale(), squeezed + 0.05f) << "a second tap starts the squeeze again";
    RunSeconds(0.1f);
    // Timed from the second press: smallest, at 0.75, after 0.1 seconds and back to full size by
    // 0.25. A squeeze still running from the first tap would be out of step.
    EXPECT_NEAR(scale(), 0.75f, 0.03f);
    RunSeconds(0.15f);
    EXPECT_NEAR(scale(), 1, 0.03f);
    player.Lift(first);
    player.Lift(second);
    RunSeconds(0.15f);
    EXPECT_GT(scale(), 1.01f) << "pulsing again";
    // Two taps at 3 each on the starting 20 make 26; the drain over the time run here, a little
    // under a second, stays within the margin of 1.
    EXPECT_NEAR(Controller().progress, 20 + 2 * 3, 1);
}

}  // namespace
}  // namespace fennick
