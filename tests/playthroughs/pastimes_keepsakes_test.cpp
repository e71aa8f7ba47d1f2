/*
 * Plays the keepsakes of the house: creatures for the stage, keys, a chest, safes with their
 * codes, and letters. A find has two sides, the object that vanishes or moves and the record in
 * the save, and the tests check both. The helpers go to a thing by its path, which holds while it
 * lies in its place; a thing that has been in the paw has to be followed through a reference taken
 * earlier. Popups and readings take the controls away, so most steps wait for them to return
 * before the cat goes on.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/world/collectible_system.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/family/ai_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/vobbi_object.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "support/pastime_steps.h"
#include "support/pastimes_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

/// Takes what lies inside, nearest first: from where the cat stands one thing can hide another.
void TakeLoot(Pastimes& game, const std::string& holder, const std::vector<std::string>& loot) {
    const auto inside = [&](const std::string& name) { return fmt::format("{}/Loot/{}", holder, name); };
    // The loop runs once for each name but does not take them in the given order. Every round
    // measures again, because reaching the last thing has moved the cat.
    for (size_t taken = 0; taken < loot.size(); ++taken) {
        // The map is sorted by distance, so its first entry is the nearest. Two things at the very
        // same distance would share one entry, and the one left out gets its turn in a later
        // round.
        std::map<float, std::string> byDistance;
        for (const std::string& name : loot) {
            const Ref<SceneObject> thing = game.ObjectAt(Keepsake(inside(name)));
            if (thing->IsActive()) byDistance[distance(thing->GetPosition(), HouseTest::Cat().GetPosition())] = name;
        }
        // A failure here leaves this helper only; the test that called it goes on.
        ASSERT_FALSE(byDistance.empty());
        UseKeepsake(game, inside(byDistance.begin()->second));
    }
    for (const std::string& name : loot) EXPECT_FALSE(game.ObjectAt(Keepsake(inside(name)))->IsActive());
}

/// Of the family on the cat's floor.
Ref<SceneObject> NearestGrownUp() {
    // Members whose height differs from the cat's by this much or more count as being on another
    // floor.
    constexpr float kStorey = 3;
    std::map<float, Ref<SceneObject>> byDistance;
    for (const Ref<AiController>& member : HouseTest::House().roomManager->familyController->listMembers) {
        const Vec3 offset = member->GetPosition() - HouseTest::Cat().GetPosition();
        if (member->Object().name != "baby" && std::abs(offset.y) < kStorey)
            byDistance[length(offset)] = member->Object();
    }
    // With nobody on this floor the error ends the attempt, and the loop in the throwing test
    // catches it and tries again.
    if (byDistance.empty()) throw Error("nobody is about");
    return byDistance.begin()->second;
}

TEST_F(Pastimes, ACreatureThatIsFoundDancesOnItsStage) {
    SaveReturningPlayer(8);
    StartAtHome();
    // Taken before the grab, because a creature that has been in the paw is no longer found under
    // this path.
    const Ref<Vobbi> zesto = At<Vobbi>(Keepsake("Creatures/Zesto"));

    Reach(*this, Keepsake("Creatures/Zesto"), 1.6f);
    player.Tap("ContextButtons/Grab");
    ASSERT_TRUE(player.WaitToSee("CONGRATULATIONS!"));
    EXPECT_TRUE(player.Sees("ZESTO"));
    // The find is on record while the popup is still open, so it does not depend on the player
    // closing it.
    EXPECT_TRUE(BriselDataManager::GetAcquiredVobbi("Zesto"));
    RunSeconds(0.8f);
    Screenshot("keepsakes_memento");
    player.CheckLayout();
    player.Tap("Yay!");
    WaitForControls();

    Reach(*this, Keepsake("Stage/Spots/6"), 5.5f);
    AimAt(ObjectAt(Keepsake("Stage/Spots/6"))->GetPosition() + kUp);
    player.Tap("ContextButtons/Throw");
    // The state changes first and the creature settles afterwards, so its place and its animation
    // are checked only after a further wait.
    ASSERT_TRUE(RunUntil([&] { return zesto->GetCurrentState()->StateKey == StateVobbi::DANCE; }, 4));
    RunSeconds(1.5f);
    EXPECT_LT(distance(zesto->GetPosition(), ObjectAt(Keepsake("Stage/Spots/6"))->GetPosition()), 0.1f);
    EXPECT_EQ(zesto->animator->GetState().GetName(), "Dance");
    AimAt(ObjectAt(Keepsake("Stage/Spots/6"))->GetPosition() + kUp * 0.5f);
    Screenshot("keepsakes_stage");
}

TEST_F(Pastimes, ACreatureThrownAtAGrownUpComesBackToTheStageAfterACountdown) {
    SaveReturningPlayer(8);
    // A creature recorded as found before the start stands on the stage from the beginning, as the
    // assertion below confirms.
    BriselDataManager::SetAcquiredVobbi("Plumbo");
    StartAtHome();
    const Ref<Vobbi> plumbo = At<Vobbi>(Keepsake("Creatures/Plumbo"));
    ASSERT_EQ(plumbo->GetCurrentState()->StateKey, StateVobbi::DANCE);

    constexpr int kThrows = 12;
    const auto isHeld = [&] { return InteractManager::Instance->rightHand.inHandObject == plumbo->vobbiObject; };
    const auto throwAtSomeone = [&] {
        // After a miss the creature lies somewhere in the house and is fetched first. Each early
        // return gives up this attempt only, and the loop starts another.
        if (!isHeld()) {
            // A thing that has been in the paw lies at the top of the scene.
            Reach(*this, plumbo->Object().GetPath(), 2);
            AimAt(plumbo->vobbiObject->GetMiddle());
            if (!player.CanTouch("ContextButtons/Grab")) return;
            player.Tap("ContextButtons/Grab");
            RunSeconds(0.5f);
            if (!isHeld()) return;
        }
        // Chosen anew for every throw, since the family moves about and the cat may have changed
        // floors.
        const Ref<SceneObject> member = NearestGrownUp();
        Reach(*this, member->GetPath(), 3.5f);
        // One on the move is hard to hit.
        const auto isStill = [&, before = kZero]() mutable {
            // The exchange stores the present position and hands back the one from the poll
            // before, so this compares two polls in a row. The first poll compares with the origin
            // and so does not pass for stillness.
            return distance(std::exchange(before, member->GetPosition()), member->GetPosition()) < 0.001f;
        };
        // Somebody who does not stop within the limit, or who has wandered more than 5 away by
        // then, is not worth a throw.
        if (!RunUntil(isStill, 10) || distance(member->GetPosition(), Cat().GetPosition()) > 5) return;
        AimAt(member->GetPosition() + kUp * 3.f);
        Screenshot("keepsakes_throw");
        if (player.CanTouch("ContextButtons/Throw")) player.Tap("ContextButtons/Throw");
        RunSeconds(2.5f);
    };
    // The creature is switched off when it hits a grown-up, so its activity tells whether another
    // throw is needed. Twelve attempts are the limit.
    for (int attempt = 0; attempt < kThrows && plumbo->Object().IsActive(); ++attempt) {
        // A walk or a tap can fail with an exception, for instance when an ad covers the screen.
        // That must cost one attempt and not the whole test.
        try {
            throwAtSomeone();
        } catch (const std::exception&) {
            SitThroughAnyAd(*this);
        }
    }
    ASSERT_FALSE(plumbo->Object().IsActive()) << "no throw reached the grown-up";
    EXPECT_TRUE(plumbo->vobbiObject->isActivated);

    Reach(*this, Keepsake("Stage/Spots/1"), 5);
    AimAt(ObjectAt(Keepsake("Stage/Spots/1/Countdown"))->GetPosition());
    const Ref<SceneObject> countdown = ObjectAt(Keepsake("Stage/Spots/1/Countdown"));
    EXPECT_TRUE(countdown->IsActive());
    // The text matches 04:00 to 04:59, so less than a minute of a five-minute count has gone by.
    EXPECT_THAT(At<Text>(Keepsake("Stage/Spots/1/Countdown/Label"))->text, testing::StartsWith("Respawn Time:\n04:"));
    Screenshot("keepsakes_countdown");
    // The limit of 300 seconds is the whole five minutes, which is more than the label above
    // leaves.
    ASSERT_TRUE(RunUntil([&] { return plumbo->Object().IsActive(); }, 300));
    EXPECT_EQ(plumbo->GetCurrentState()->StateKey, StateVobbi::DANCE);
    EXPECT_FALSE(countdown->IsActive());
}

TEST_F(Pastimes, AKeyFoundInTheHouseOpensTheChest) {
    SaveReturningPlayer(8);
    StartAtHome();
    // The first try is made without a key and must only bring the message, so the opening further
    // down can be put down to the key.
    UseKeepsake(*this, "Chest");
    EXPECT_TRUE(player.WaitToSee("YOU DON'T HAVE ENOUGH KEY!", 2));
    Screenshot("keepsakes_chest_locked");
    WaitForControls();

    UseKeepsake(*this, "Keys/Living");
    EXPECT_EQ(BriselDataManager::GetKey(), 1);
    EXPECT_FALSE(ObjectAt(Keepsake("Keys/Living"))->IsActive());

    UseKeepsake(*this, "Chest");
    RunSeconds(1.2f);
    // The one key found is used up by the opening.
    EXPECT_EQ(BriselDataManager::GetKey(), 0);
    EXPECT_TRUE(BriselDataManager::GetSafeOpen("hall_chest"));
    // The point is given in the chest's own axes, so the cat stands 3 in front of it whichever way
    // the chest is turned.
    SteerCat().WalkTo(ObjectAt(Keepsake("Chest"))->PointToWorld({0, 0, 3}));
    AimAt(ObjectAt(Keepsake("Chest/Loot"))->GetPosition());
    Screenshot("keepsakes_chest_open");

    const int cookies = BriselDataManager::GetCookie();
    TakeLoot(*this, "Chest", {"Coin", "Key"});
    RunSeconds(2);
    // The chest holds a key itself, so the count goes from 0 back to 1.
    EXPECT_EQ(BriselDataManager::GetKey(), 1);
    EXPECT_GT(BriselDataManager::GetCookie(), cookies);
}

TEST_F(Pastimes, TheCodeOnANoteOpensTheSafeAndAWrongOneDoesNot) {
    SaveReturningPlayer(8);
    StartAtHome();
    UseKeepsake(*this, "NurserySafe");
    ASSERT_TRUE(player.WaitToSee("ENTER THE CODE"));
    EXPECT_TRUE(player.Sees("Try the living room!"));
    RunSeconds(0.4f);
    Screenshot("keepsakes_keypad");
    player.CheckLayout();
    // The wrong code comes first, so that its message can be shown not to linger when the right
    // code is typed later.
    TypeCode(*this, "1234");
    EXPECT_TRUE(player.WaitToSee("WRONG CODE!", 2));
    EXPECT_FALSE(player.Sees("Try the living room!"));
    EXPECT_FALSE(BriselDataManager::GetSafeOpen("nursery_safe"));
    // Nothing is tapped to close the keypad here: after a wrong code the controls have to come
    // back by themselves.
    WaitForControls();

    UseKeepsake(*this, "LivingRoomNote");
    // The note spaces the digits out, while the keypad takes them without spaces.
    ASSERT_TRUE(player.WaitToSee("0 4 7 2"));
    Screenshot("keepsakes_note");
    player.Tap("Reading/Close");
    WaitForControls();

    UseKeepsake(*this, "NurserySafe");
    ASSERT_TRUE(player.WaitToSee("ENTER THE CODE"));
    TypeCode(*this, "0472");
    WaitForControls();
    RunSeconds(1.2f);
    EXPECT_TRUE(BriselDataManager::GetSafeOpen("nursery_safe"));
    EXPECT_FALSE(player.Sees("WRONG CODE!")) << "the first try at this safe was reported again";
    SteerCat().WalkTo(ObjectAt(Keepsake("NurserySafe"))->PointToWorld({0, 0, 3.5f}));
    AimAt(ObjectAt(Keepsake("NurserySafe/Loot/Key"))->GetPosition());
    Screenshot("keepsakes_safe_open");

    const int cookies = BriselDataManager::GetCookie();
    TakeLoot(*this, "NurserySafe", {"Cookies", "Key"});
    RunSeconds(2);
    // The safe's cookies are a fixed amount, unlike the chest's coin, for which only a gain is
    // checked.
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 50);
    EXPECT_EQ(BriselDataManager::GetKey(), 1);
}

TEST_F(Pastimes, APostcardInTheKitchenHoldsTheDiningRoomSafesCode) {
    SaveReturningPlayer(8);
    StartAtHome();
    UseKeepsake(*this, "KitchenPostcard");
    ASSERT_TRUE(player.WaitToSee("1 9 6 8"));
    player.Tap("Reading/Close");
    UseKeepsake(*this, "DiningSafe");
    ASSERT_TRUE(player.WaitToSee("ENTER THE CODE"));
    EXPECT_TRUE(player.Sees("Try the kitchen!"));
    // The hint belongs to the safe that is opened, so the nursery safe's hint must not turn up
    // here.
    EXPECT_FALSE(player.Sees("Try the living room!"));
    TypeCode(*this, "1968");
    WaitForControls();
    RunSeconds(1.2f);
    EXPECT_TRUE(BriselDataManager::GetSafeOpen("dining_safe"));
    const int cookies = BriselDataManager::GetCookie();
    TakeLoot(*this, "DiningSafe", {"Cookies"});
    RunSeconds(2);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 80);
}

TEST_F(Pastimes, ANewCatFindsALetterByItsBed) {
    // No returning player is saved here, which is what makes the cat a new one and puts the letter
    // out.
    StartAtHome();
    ASSERT_TRUE(ObjectAt(Keepsake("StartLetter/Arrow"))->IsActive());
    Reach(*this, Keepsake("StartLetter"), 4);
    Screenshot("keepsakes_letter_arrow");
    UseKeepsake(*this, "StartLetter");
    ASSERT_TRUE(player.WaitToSee("Dear little cat,"));
    Screenshot("keepsakes_letter");
    player.CheckLayout();
    player.Tap("Reading/Close");
    WaitForControls();
    RunSeconds(0.6f);
    EXPECT_TRUE(BriselDataManager::IsReadStartLetter());
    EXPECT_FALSE(ObjectAt(Keepsake("StartLetter"))->IsActive());
    EXPECT_TRUE(player.Sees("Pick up a toy")) << "the tasks went away with the letter";

    // The letter may not come back, so having read it must outlast the running game.
    Restart();
    StartAtHome();
    EXPECT_FALSE(ObjectAt(Keepsake("StartLetter"))->IsActive());
    EXPECT_TRUE(player.Sees("Pick up a toy")) << "a cat that read the letter before has its tasks back once it plays";
}

}  // namespace
}  // namespace fennick
