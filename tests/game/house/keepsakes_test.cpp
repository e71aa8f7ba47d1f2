/*
 * Tests the code pad and the creature stage in small scenes built from YAML, then the chest and
 * safes in the shipped house. A pad is opened with a code, given a done action and fed digits; the
 * last digit closes it and reports. The stage takes its creatures from the acquired list in the
 * save, so that list is written before the scene is built. The house tests send interactions
 * through InteractManager and read the outcome from the save, the hand and the screen.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/keepsakes/keypad.h"
#include "game/house/keepsakes/vobbi_collection.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/world/collectible_system.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/chest_object.h"
#include "game/household/objects/safe_object.h"
#include "game/household/objects/vobbi_object.h"
#include "support/house_test.h"

namespace fennick {
namespace {

// A lone pad with four code slots. The list of number buttons is empty because the tests enter
// digits through AddToSlot.
class KeypadTest : public GameTest {
protected:
    void SetUp() override {
        LoadYaml(R"(
- name: Keypad
  Keypad:
    arrBtnNumeric: []
    codeSlots: [{txtDisplay: "1"}, {txtDisplay: "2"}, {txtDisplay: "3"}, {txtDisplay: "4"}]
  children: [{name: "1", Text: {}}, {name: "2", Text: {}}, {name: "3", Text: {}}, {name: "4", Text: {}}])");
        RunFrames();
        keypad = At<Keypad>("Keypad");
    }

    std::string Slots() const {
        std::string shown;
        for (const CodeSlot& slot : keypad->codeSlots) shown += slot.txtDisplay->text;
        return shown;
    }

    void Type(std::string_view digits) const {
        for (const char digit : digits) keypad->AddToSlot(digit - '0');
    }

    Ref<Keypad> keypad;
};

TEST_F(KeypadTest, TheLastDigitReportsWhetherTheEntryMatchesWithLeadingZerosDropped) {
    struct Case {
        int code;
        std::string_view typed;
        bool isRight;
    };
    // The code is a number, so a nursery code typed as 0472 is held as 472 and must still match.
    // 4720 uses the same digits in another place and must not, which rules out a match that
    // ignores position.
    for (const auto& [code, typed, isRight] : {Case{472, "0472", true}, Case{7, "0007", true}, Case{1968, "1968", true},
                                               Case{472, "4720", false}, Case{1968, "1969", false}}) {
        std::vector<bool> reports;
        keypad->Toggle(true, code);
        EXPECT_EQ(Slots(), "____");
        // Set after Toggle, because opening the pad drops the action of the previous opening. The
        // lambda writes to a vector that lives for one case, so an action carried over to the next
        // would write to a dead object.
        keypad->SetDoneAction({*keypad, [&](bool right) { reports.push_back(right); }});
        // Three digits are one short of the four slots: nothing is reported yet and the pad stays
        // open.
        Type(typed.substr(0, 3));
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(keypad->Object().IsActiveSelf());
        Type(typed.substr(3));
        EXPECT_EQ(reports, std::vector<bool>{isRight}) << typed << " for " << code;
        EXPECT_FALSE(keypad->Object().IsActiveSelf());
        // Closing does not clear the slots; the entry stays in them until the next opening resets
        // them to underscores.
        EXPECT_EQ(Slots(), typed);
        Type("5");
        EXPECT_EQ(reports.size(), 1u) << "a tap after the last digit counted";
    }
}

TEST_F(KeypadTest, AResultGoesOnlyToWhoeverOpenedThePadThisTime) {
    std::vector<std::string> heard;
    keypad->Toggle(true, 1968);
    keypad->SetDoneAction({*keypad, [&](bool right) { heard.emplace_back(right ? "dining opens" : "dining stays"); }});
    Type("1111");
    keypad->Toggle(true, 472);
    keypad->SetDoneAction(
        {*keypad, [&](bool right) { heard.emplace_back(right ? "nursery opens" : "nursery stays"); }});
    Type("0472");
    EXPECT_EQ(heard, (std::vector<std::string>{"dining stays", "nursery opens"}));

    // Opened without a done action, the pad takes a right code and tells nobody, so the count
    // stays at 2.
    keypad->Toggle(true, 472);
    Type("0472");
    EXPECT_EQ(heard.size(), 2u) << "an opening that nobody asked for reported to an earlier one";
}

// Builds a stage with two creatures that stand far from their spots, so being on a spot cannot be
// mistaken for having stayed at home.
class StageTest : public GameTest {
protected:
    // Must equal respawnTime in the scene below, as the waits are derived from it.
    static constexpr float kRespawnSeconds = 3;

    // Called by the tests themselves and not from SetUp, so that they can first record which
    // creatures are acquired.
    void Build() {
        // Paths with a leading slash name objects at the root of the scene, such as the creatures;
        // the others are looked up below Stage.
        LoadYaml(R"(
- {name: Floor, tag: Floor, layer: Floor, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
- {name: Zesto, template: family/zesto, at: [8, 0, 0], VobbiObject: {isDisposable: true}}
- {name: Radi, template: family/radi, at: [-8, 0, 0], VobbiObject: {isDisposable: true}}
- name: Stage
  VobbiCollection:
    data: {D_VobbEmoji: {respawnTime: 3}}
    arrOnStageVobbi: [house/creatures#zesto, house/creatures#radi]
    stageColliger: Trigger
    dictVobbi: {house/creatures#zesto: /Zesto, house/creatures#radi: /Radi}
    dictInfoVobbmoji:
      house/creatures#zesto: {spot: {dataVobbi: house/creatures#zesto, position: Spots/A, objRespawnTime: Spots/A/Countdown, txtRespawnTime: Spots/A/Countdown/Label}}
      house/creatures#radi: {spot: {dataVobbi: house/creatures#radi, position: Spots/B, objRespawnTime: Spots/B/Countdown, txtRespawnTime: Spots/B/Countdown/Label}}
  children:
    - {name: Platform, at: [0, 0, 10], BoxCollider: {size: [4, 0.4, 3], center: [0, 0.2, 0]}}
    - {name: Trigger, at: [0, 0, 10], BoxCollider: {size: [4, 3, 4], center: [0, 1.5, 0], trigger: true}, ColligerEvent: {}}
    - name: Spots
      children:
        - {name: A, template: house/keepsakes/stage_spot, at: [1, 0.4, 10], turn: 180}
        - {name: B, template: house/keepsakes/stage_spot, at: [-1, 0.4, 10], turn: 180})");
        RunFrames(2);
        zesto = At<Vobbi>("Zesto");
        radi = At<Vobbi>("Radi");
    }

    // Needs both the state and the place: a creature dancing elsewhere, or standing idle on its
    // spot, does not pass.
    static bool IsDancingAt(const Vobbi& vobbi, const SceneObject& spot) {
        return vobbi.GetCurrentState()->StateKey == StateVobbi::DANCE &&
               distance(vobbi.GetPosition(), spot.GetPosition()) < 0.05f;
    }

    /// As a throw that delivers its emoji does.
    static void UseUp(Vobbi& vobbi) {
        vobbi.vobbiObject->isActivated = true;
        vobbi.Object().SetActive(false);
    }

    Ref<Vobbi> zesto;
    Ref<Vobbi> radi;
};

TEST_F(StageTest, ACollectedCreatureStartsDancingOnItsSpotAndOneNotYetFoundStaysPut) {
    BriselDataManager::SetAcquiredVobbi("Zesto");
    Build();
    EXPECT_TRUE(IsDancingAt(*zesto, *ObjectAt("Stage/Spots/A")));
    EXPECT_EQ(zesto->animator->GetState().GetName(), "Dance");
    EXPECT_EQ(radi->GetCurrentState()->StateKey, StateVobbi::IDLE);
    EXPECT_LT(distance(radi->GetPosition(), Vec3(-8, 0, 0)), 0.1f);
    EXPECT_FALSE(ObjectAt("Stage/Spots/B/Countdown")->IsActiveSelf());

    // The creature is let go and recorded as acquired before its collider enters. EnterStage is
    // called directly, so the test need not move the creature into the trigger and wait for
    // physics.
    radi->vobbiObject->isHolding = false;
    BriselDataManager::SetAcquiredVobbi("Radi");
    At<VobbiCollection>("Stage")->EnterStage(radi->vobbiObject->naturalCollider);
    EXPECT_TRUE(IsDancingAt(*radi, *ObjectAt("Stage/Spots/B")));
}

TEST_F(StageTest, AUsedCreatureCountsDownInItsColourAndComesBackOnlyOnce) {
    BriselDataManager::SetAcquiredVobbi("Zesto");
    Build();
    UseUp(*zesto);
    RunSeconds(0.5f);
    const Ref<Text> countdown = At<Text>("Stage/Spots/A/Countdown/Label");
    EXPECT_TRUE(ObjectAt("Stage/Spots/A/Countdown")->IsActiveSelf());
    // Half a second into the 3, 2.5 seconds are left, and the label drops the fraction to show
    // 00:02.
    EXPECT_EQ(countdown->text, "Respawn Time:\n00:02");
    EXPECT_EQ(countdown->color, zesto->dataVobbi->primaryColor);

    // Together with the half second above this makes 3.5 seconds, just past the respawn time.
    RunSeconds(kRespawnSeconds);
    EXPECT_TRUE(zesto->Object().IsActive());
    EXPECT_TRUE(IsDancingAt(*zesto, *ObjectAt("Stage/Spots/A")));
    EXPECT_FALSE(zesto->vobbiObject->isActivated);
    EXPECT_FALSE(ObjectAt("Stage/Spots/A/Countdown")->IsActiveSelf());

    // Taken off the stage and left elsewhere, it is not fetched back.
    zesto->ChangeState(StateVobbi::IDLE);
    zesto->vobbiObject->isHolding = false;
    zesto->Object().SetPosition({5, 0, 0});
    // Twice the respawn time is enough for a second fetch to happen if the stage still counted
    // this creature as used.
    RunSeconds(kRespawnSeconds * 2);
    EXPECT_LT(distance(zesto->GetPosition(), Vec3(5, 0, 0)), 0.5f);
}

class HouseKeepsakes : public HouseTest {
protected:
    void SetUp() override {
        SaveReturningPlayer(8);
        StartAtHome();
    }

    // Takes the path below the keepsakes and goes through the manager, so the hand is involved as
    // in play.
    void Use(const std::string& path) const {
        InteractManager::Instance->HandleOnFieldInteract(
            ObjectAt(fmt::format("Pastimes/Keepsakes/{}", path))->Find<InteractableObject>());
    }
    static bool IsHandFree() { return InteractManager::Instance->interactHand.IsEmpty(); }
    // The house has one pad that the safes share, which is why a leftover action from one could
    // reach another.
    static void TypeCode(std::string_view digits) {
        for (const char digit : digits) House().keypad->AddToSlot(digit - '0');
    }
};

TEST_F(HouseKeepsakes, TheChestTakesAKeyToOpenAndIsShutAgainAfterARestart) {
    const Ref<ChestObject> chest = At<ChestObject>("Pastimes/Keepsakes/Chest");
    const Quat shut = chest->chestLid->GetLocalRotation();
    Use("Chest");
    RunFrames(2);
    EXPECT_TRUE(player.Sees("YOU DON'T HAVE ENOUGH KEY!"));
    EXPECT_EQ(CountLogged("NOT ENOUGH KEY"), 1);
    EXPECT_TRUE(IsHandFree());
    // As long as the wait after the real opening below, so an unmoved lid here means it was
    // refused and not that it was still about to turn.
    RunSeconds(1.2f);
    EXPECT_EQ(chest->chestLid->GetLocalRotation(), shut);

    CollectibleSystem::Instance->AddKey(2);
    Use("Chest");
    EXPECT_TRUE(IsHandFree());
    // Two keys were added and the chest took one.
    EXPECT_EQ(BriselDataManager::GetKey(), 1);
    RunSeconds(1.2f);
    const Quat open = Euler(Vec3(-120, 0, 0));
    // Compares directions instead of quaternions, because a quaternion and its negative describe
    // the same rotation.
    EXPECT_LT(distance(chest->chestLid->GetLocalRotation() * kForward, open * kForward), 0.01f);
    EXPECT_TRUE(BriselDataManager::GetSafeOpen("hall_chest"));
    EXPECT_FALSE(chest->naturalCollider->IsEnabled());

    Restart();
    StartAtHome();
    // Looked up again, since the restart replaces the scene that the first reference belonged to.
    const Ref<ChestObject> again = At<ChestObject>("Pastimes/Keepsakes/Chest");
    EXPECT_EQ(again->chestLid->GetLocalRotation(), shut);
    EXPECT_FALSE(again->loots.front()->IsActiveSelf());
    Use("Chest");
    // The save still says the chest was opened, yet it starts shut with its loot hidden, and
    // opening it takes the remaining key: 1 becomes 0.
    EXPECT_EQ(BriselDataManager::GetKey(), 0) << "a chest opened before costs a key again";
}

TEST_F(HouseKeepsakes, OneSafesCodeDoesNotOpenAnotherThatWasTriedBefore) {
    Use("DiningSafe");
    EXPECT_TRUE(House().keypad->Object().IsActive());
    // The pet is held still while the pad is open and freed once the last digit is in, even when
    // the code is wrong.
    EXPECT_FALSE(Cat().CanMove());
    TypeCode("1111");
    RunFrames(2);
    EXPECT_TRUE(player.Sees("WRONG CODE!"));
    EXPECT_TRUE(IsHandFree());
    EXPECT_TRUE(Cat().CanMove());

    Use("NurserySafe");
    TypeCode("0472");
    RunSeconds(1.2f);
    EXPECT_TRUE(BriselDataManager::GetSafeOpen("nursery_safe"));
    // If the dining safe were still listening to the shared pad, the nursery's right code would
    // open it as well.
    EXPECT_FALSE(BriselDataManager::GetSafeOpen("dining_safe"));
}

TEST(StageCountdown, ShowsMinutesAndSecondsLeft) {
    // Fractions are cut and not rounded: 299.9 becomes 299 seconds, or 4 × 60 + 59. A time
    // slightly below zero shows as 00:00.
    EXPECT_EQ(VobbiCollection::FormatRespawnTime(299.9f), "Respawn Time:\n04:59");
    EXPECT_EQ(VobbiCollection::FormatRespawnTime(61), "Respawn Time:\n01:01");
    EXPECT_EQ(VobbiCollection::FormatRespawnTime(-0.2f), "Respawn Time:\n00:00");
}

}  // namespace
}  // namespace fennick
