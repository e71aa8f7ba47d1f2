/*
 * Plays out catches in a real round: a captor's weapon picks up a victim in front of it, carries
 * it and lays it down. The fixture roots the bots, waits out the player's safety and then records
 * vibrations, so a test has to call Start before it places anyone. Offer holds a victim within
 * reach until the weapon reports a capture, and the tests follow on from there to the put-down, a
 * revival or the loss of the captor. Further tests call the weapon's target check, attack frame
 * and key toss directly.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/weapons/arms/capture_weapon.h"
#include "game/weapons/models/weapon_user.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/quests/pillow_manager.h"
#include "platform/device.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;

/// The shipped level, with characters put where the test wants them.
class Capturing : public ChaseTest {
public:
    /// Past the player's first seconds of safety, with every bot rooted to its spot.
    void Start(int round) {
        StartPlaying(round);
        // The player keeps its speed, because a later step walks it about. Bots with a speed of 0
        // stay where a test puts them but can still attack.
        for (const Ref<Character>& each : Level().characters) {
            if (!each->IsPlayer()) each->roleSpeed = 0;
        }
        RunSeconds(5.5f);
        // Added after the wait, so whatever vibrates during the opening seconds is not in the
        // list. Tests can then compare the whole list with what their own catch should give.
        platform->GetDevice().onVibrated.Add(Game(), [this](int milliseconds) { vibrations.push_back(milliseconds); });
    }

    static CaptureWeapon& WeaponOf(const Character& captor) {
        // A cast to a reference throws std::bad_cast when the captor holds another kind of weapon,
        // so a wrong set-up ends the test here.
        return dynamic_cast<CaptureWeapon&>(*captor.characterWeaponManager->weapon);
    }

    static void PutBefore(const Character& captor, Character& victim) {
        victim.SetPosition(captor.GetPosition() + captor.Object().GetForward() * 2.2f);
    }

    /// Keeps the victim in the captor's way until it is picked up.
    void Offer(const Character& captor, Character& victim) {
        // The condition also does the work: a poll that finds no capture puts the victim back in
        // place. The capture is tested first, so a victim that has been picked up is not pulled
        // out of its captor's arms.
        WaitFor("a catch", [&] {
            if (WeaponOf(captor).isCaptured) return true;
            PutBefore(captor, victim);
            return false;
        });
    }

    std::vector<int> vibrations;
};

TEST_F(Capturing, ThePlayerCatchesOneDogAtATimeCarriesItAndLaysItOnAPillow) {
    Start(kFirstSeekerRound);
    const auto dogs = GetOpponents();
    std::vector<std::string> story;
    EventBroker::GetInstance()->OnCapture.Add(Game(), [&] { story.emplace_back("caught"); });
    EventBroker::GetInstance()->OnFinishCapture.Add(Game(), [&] { story.emplace_back("put down"); });

    // The second dog stands on the spot where the first is then offered, so both are within reach
    // when the catch comes and one of them has to be left free.
    PutBefore(Me(), *dogs[1]);
    Offer(Me(), *dogs[0]);
    EXPECT_EQ(WeaponOf(Me()).currentCaptureCharacter, dogs[0]);
    EXPECT_TRUE(dogs[1]->CanDie());
    EXPECT_THAT(vibrations, ElementsAre(150));
    // Taken out of reach before the player walks on, so that it cannot be caught next. The story
    // below expects one catch and one put-down.
    dogs[1]->SetPosition(dogs[2]->GetPosition());

    const Vec3 start = Me().GetPosition();
    RunSeconds(0.3f);
    EXPECT_LT(distance(Me().GetPosition(), start), 0.05f) << "the captive shoves its captor";
    player.Walk({0, 0.4f}, 0.4f);
    Screenshot("capture_carrying");
    // Measured in the camera's own space, so the result does not depend on where the player has
    // walked: the captive hangs 1.5 below the camera and 0.75 in front of it.
    const Vec3 held = Me().perspectiveCamera->Object().PointToLocal(dogs[0]->GetPosition());
    EXPECT_LT(distance(held, Vec3(0, -1.5f, 0.75f)), 0.01f);

    WaitFor("the put-down", [&] { return !dogs[0]->isAlive; });
    // The expected spot is 1.75 ahead of the captor, moved to the nearest walkable point. A
    // standing character's position is one unit above the floor, hence the kUp added here and
    // taken off again for the pillow.
    const Vec3 floor = *Navigation::FindNearestPoint(Me().GetPosition() + Me().Object().GetForward() * 1.75f, 10);
    EXPECT_LT(distance(dogs[0]->GetPosition(), floor + kUp), 0.2f);
    EXPECT_FALSE(dogs[0]->Object().GetParent());
    EXPECT_EQ(dogs[0]->aliveCharacter->GetLocalPosition(), kZero);
    const Ref<PillowManager> pillow = Level().Object().FindInChildren<PillowManager>();
    EXPECT_EQ(pillow->owner, dogs[0]);
    EXPECT_NEAR(distance(pillow->GetPosition(), dogs[0]->GetPosition() - kUp), 0.2f, 0.01f);
    EXPECT_THAT(story, ElementsAre("caught", "put down"));

    player.Walk({0, -1}, 0.5f);
    RunSeconds(2);
    Screenshot("capture_asleep");
}

TEST_F(Capturing, SwitchingVibrationOffHoldsAtOnce) {
    Start(kFirstSeekerRound);
    // Switched off after Start, when the round is already running, so the setting has to be read
    // at the moment of the catch and not at the start of the round.
    PlayerDataManager::Instance->SetVibrateSetting(false);
    Offer(Me(), *GetOpponents().at(0));
    EXPECT_THAT(vibrations, ElementsAre());
}

TEST_F(Capturing, ABotCatchesThePlayerOnTheThirdHitAndAfterARevivalOnTheFirst) {
    Start(kFirstHiderRound);
    const Ref<Character> adult = GetOpponents().at(0);
    Offer(*adult, Me());
    EXPECT_EQ(Level().Result, LevelResult::Lose);
    // The first two of the three hits give 75 ms each, and the third makes the catch. The list is
    // not cleared after the revival, so a count that is still 2 at the end shows that the next
    // catch needed no such hit before it.
    EXPECT_EQ(std::ranges::count(vibrations, 75), 2);
    EXPECT_TRUE(adult->skinChanger->weapon->newFx);
    RunSeconds(0.45f);
    Screenshot("capture_player_held");
    WaitFor("the put-down", [&] { return !Me().isAlive; });

    Game().Revive();
    WaitForState(GameState::IN_GAME);
    RunSeconds(5.5f);
    EXPECT_FALSE(Level().Object().FindInChildren<PillowManager>());
    Offer(*adult, Me());
    EXPECT_EQ(std::ranges::count(vibrations, 75), 2);
}

TEST_F(Capturing, ACaptorWhoseCaptiveRevivesInItsArmsDoesNotSitDown) {
    Start(kFirstHiderRound);
    const Ref<Character> adult = GetOpponents().at(0);
    Offer(*adult, Me());
    RunSeconds(0.6f);
    Game().Revive();
    EXPECT_FALSE(WeaponOf(*adult).isCaptured);
    // RunUntil gives false when the 3 s pass without the condition coming true, so this asks that
    // the captor does not reach the Sit state in that time.
    EXPECT_FALSE(RunUntil([&] { return adult->GetCharacterAnimator()->GetState().GetName() == "Sit"; }, 3));
    EXPECT_TRUE(adult->CanMove());
    EXPECT_TRUE(Me().isAlive);
    EXPECT_NEAR(Me().GetPosition().y, adult->GetPosition().y, 0.3f) << "the player stands on the floor again";
}

TEST_F(Capturing, ACaptorThatStillHoldsItsCaptiveFinishesThePutDown) {
    Start(kFirstHiderRound);
    const Ref<Character> adult = GetOpponents().at(0);
    const Ref<Character> dog = *std::ranges::find(Level().characters, Role::Dog, &Character::role);
    Offer(*adult, *dog);
    EXPECT_THAT(vibrations, testing::IsEmpty());
    // Emits the events alone, without Game().Revive(), while the dog is still held. The captor
    // must not take them for the release of its captive, and has to go on to the put-down.
    EventBroker::GetInstance()->EmitReviveLevel();
    EventBroker::GetInstance()->EmitPutBabyToCrib();
    WaitFor("the put-down", [&] { return !dog->isAlive; });
    EXPECT_FALSE(WeaponOf(*adult).isCaptured);
}

TEST_F(Capturing, OnlyAVulnerableEnemyInTheConeIsATarget) {
    Start(kFirstSeekerRound);
    const Ref<Character> dog = GetOpponents().at(0);
    const CaptureWeapon& weapon = WeaponOf(Me());
    EXPECT_FALSE(Weapon::GetWeapon(dog));
    EXPECT_FALSE(weapon.CanKill(Me()));

    dog->SetPosition(Me().GetPosition() - Me().Object().GetForward() * 3.5f);
    EXPECT_EQ(weapon.ShouldAIAttack(), AttackType::SHOULD_NOT_ATTACK);
    PutBefore(Me(), *dog);
    EXPECT_EQ(weapon.ShouldAIAttack(), AttackType::ATTACK_CHARACTER);
    // The dog is still straight ahead but 7.5 lower, so the direction on the flat would allow the
    // catch and the height alone has to rule it out.
    dog->Object().MoveBy(kDown * 7.5f);
    EXPECT_FALSE(weapon.CanKill(dog)) << "caught through the floor";
    PutBefore(Me(), *dog);
    dog->SetCanDie(false);
    EXPECT_FALSE(weapon.CanKill(dog));

    // Made vulnerable again, and still standing in front, so the missing attack can be put down to
    // SetCanKill(false) on the player and to nothing about the dog.
    dog->SetCanDie(true);
    Me().SetCanKill(false);
    EXPECT_FALSE(RunUntil([] { return Me().isAttacking; }, 1));
}

TEST_F(Capturing, TheAttackFrameBreaksThePropsThatTheLookFound) {
    Start(kFirstSeekerRound);
    int broken = 0;
    EventBroker::GetInstance()->OnDestroyBreakable.Add(Game(), [&] { ++broken; });
    const Ref<SceneObject> vase = SceneObject::Create("Vase"), gone = SceneObject::Create("Gone");
    WeaponOf(Me()).fieldOfView.breakableObjectsInView = {gone, vase};
    // The weapon's list still holds this reference when the attack frame comes. The dead entry
    // stands first, so the loop has to step over it to reach the vase, and it must not be counted
    // as broken.
    gone->DestroyNow();
    WeaponOf(Me()).OnAttackFrame();
    RunFrames();
    EXPECT_FALSE(vase);
    EXPECT_EQ(broken, 1);
}

TEST_F(Capturing, AKeyIsTossedOnlyWhereThereIsAFloor) {
    Start(kFirstSeekerRound);
    const size_t before = Level().collectibles.size();
    Weapon::SpawnKey({500, 0, 500});
    EXPECT_EQ(Level().collectibles.size(), before);

    const Vec3 center = GetOpponents().at(0)->GetPosition() + kUp;
    Weapon::SpawnKey(center);
    ASSERT_EQ(Level().collectibles.size(), before + 1);
    RunSeconds(0.6f);
    const Vec3 landed = Level().collectibles.back()->GetPosition();
    // With the dog at height y the key is tossed from y + 1 and should be lying at about y after
    // 0.6 s, give or take 0.3.
    EXPECT_NEAR(landed.y, center.y - 1, 0.3f);
    EXPECT_LT(distance(landed, center), 6);
}

TEST_F(Capturing, ACaptorThatIsGoneBeforeItSitsDownLeavesNothingBehindToCallOnIt) {
    // As when the level is quit a second after a catch: its characters go before their memory does.
    constexpr int kFramesBeforeTheSit = 59;
    Start(kFirstSeekerRound);
    Offer(Me(), *GetOpponents().at(0));
    RunFrames(kFramesBeforeTheSit);
    Me().Object().DestroyNow();
    // These frames take in the moment at which the captor would have sat down. There is nothing to
    // compare afterwards: the test passes if they run through without a call on the destroyed
    // player.
    RunFrames(3);
}

}  // namespace
}  // namespace fennick
