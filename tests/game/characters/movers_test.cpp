/*
 * Puts bots into a staged arena and checks which movement node each one is doing, where it goes
 * and what it does to the player. Each test enters the arena first and then places characters by
 * offsets from its middle. Some tests let a machine run through game time and wait for a node or a
 * distance, while others build a node or transition alone and question it directly. A role speed
 * of zero holds a bot in place while its agent still takes destinations, so a decision can be read
 * apart from the walk. Tests that loop over several bots deactivate each one before the next pass.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "game/characters/actor/health.h"
#include "game/characters/armoury_arena.h"
#include "game/characters/control/manual_mover.h"
#include "game/characters/movers/ai_chaser.h"
#include "game/characters/movers/ai_dodger.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/movers/ai_panic.h"
#include "game/characters/movers/ai_patroller.h"
#include "game/characters/transitions/mover_transitions.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/data_level.h"
#include "game/weapons/arms/melee_weapon.h"
#include "game/weapons/pickups/weapon_picker.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/world/collectibles/collectible_resource.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

using arena::AddBot;
using arena::IsDoing;
using arena::kMiddle;

// Compares exact dynamic types in order, so a class derived from the one named does not match. The
// size check comes first and short-circuits, which keeps the index inside the list, and the fold
// runs left to right, so the first node is held against the first type given.
template <class... Nodes>
bool HasNodes(const MoverFSM& machine) {
    const auto& nodes = machine.GetNodes();
    size_t i = 0;
    return nodes.size() == sizeof...(Nodes) && (... && (typeid(*nodes[i++]) == typeid(Nodes)));
}

void EnterArena(Armoury& test, int round = ChaseTest::kFirstHiderRound) {
    test.StartPlaying(round);
    test.RunSeconds(5.5f);
    arena::Enter(test);
}

// The offset counts from the arena's middle, not from where the player stands, so two calls in a
// row do not add up.
void PutPlayer(Vec3 offset) { ChaseTest::Me().SetPosition(kMiddle + offset); }

/// A bot that wanders, and breaks off to do `Node` when `ToNode` holds, until `FromNode` does.
template <class Node, class ToNode, class FromNode>
MoverGraph GetWanderAndBreakOff(const Ref<Character>& character) {
    MoverGraph graph;
    // The nodes live on the heap, so these references outlast both the growth of the list and the
    // move of the graph to the caller.
    auto& patroller =
        static_cast<AIPatroller&>(*graph.moveBehaviours.emplace_back(std::make_unique<AIPatroller>(character)));
    auto& node = static_cast<Node&>(*graph.moveBehaviours.emplace_back(std::make_unique<Node>(character)));
    Connect<ToNode>(patroller, node);
    Connect<FromNode>(node, patroller);
    return graph;
}

TEST_F(Armoury, EachRoleIsGivenItsMoverGraph) {
    EnterArena(*this);
    // The inner parentheses keep the commas between template arguments from splitting the macro's
    // argument.
    EXPECT_TRUE((HasNodes<AIPatroller, AIChaser>(MoverFSM(AddBot(Role::NextBot, {0, 0, 0})))));
    EXPECT_TRUE((HasNodes<AIPatroller, AIRangeChaser>(MoverFSM(AddBot(Role::Evil, {2, 0, 0})))));
    EXPECT_TRUE((HasNodes<AIPatroller, AIAttack>(MoverFSM(AddBot(Role::Sword, {4, 0, 0})))));
    EXPECT_TRUE((HasNodes<AIPatroller, AIAttack, AIMoveToPosition>(CyclopsMover(AddBot(Role::Bat, {6, 0, 0})))));
    EXPECT_TRUE((HasNodes<ManualMover>(CyclopsMover(&Me()))));

    // A player who is a monster among people moves as a monster; in a level played as that monster, by hand.
    Me().role = Role::NextBot;
    // The next two checks differ in this field alone: a NextBot player in a Cat level gets the
    // bot's nodes, and the same player in a NextBot level gets the manual one.
    Level().playerRole = Role::Cat;
    EXPECT_TRUE((HasNodes<AIPatroller, AIChaser>(MoverFSM(&Me()))));
    Level().playerRole = Role::NextBot;
    EXPECT_TRUE((HasNodes<ManualMover>(MoverFSM(&Me()))));
}

TEST_F(Armoury, APatrollerWandersAndRestsAndTurnsAwayFromADoor) {
    EnterArena(*this);
    const Ref<Character> walker = AddBot(Role::Human, {0, 0, 5});
    MoverFSM& machine = arena::Drive(walker);
    int moving = 0, still = 0;
    machine.OnMoving.Add(walker, [&](const Ref<Character>&) { ++moving; });
    machine.OnStandingStill.Add(walker, [&](const Ref<Character>&) { ++still; });
    std::vector<Vec3> stops;
    const Vec3 start = walker->GetPosition();
    // Forty steps of a quarter second make ten seconds. A place is recorded only when it lies more
    // than 1 unit from the last one recorded, so five records mean at least four real moves, not
    // jitter on the spot.
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.25f);
        if (stops.empty() || distance(stops.back(), walker->GetPosition()) > 1) stops.push_back(walker->GetPosition());
    }
    EXPECT_GT(stops.size(), 4u) << "it stayed where it was";
    EXPECT_GT(moving, 0);
    EXPECT_GT(still, 0) << "it never rested";
    for (const Vec3& stop : stops) EXPECT_LT(distance(Flat(stop), Flat(kMiddle)), 25) << "it left the arena";
    EXPECT_GT(distance(walker->GetPosition(), start), 1);

    // The doorway is at x 16, with its leaf shut.
    const Ref<Character> atDoor = AddBot(Role::Human, {15.2f, 0, 0}, 90);
    // Without speed it stays at the door through all five draws, so each destination is measured
    // from the same place.
    atDoor->roleSpeed = 0;
    AIPatroller patroller(atDoor);
    for (int i = 0; i < 5; ++i) {
        // Every draw has to start facing the door, or a turn left over from the last one could
        // make the next check pass by itself.
        atDoor->Object().SetEuler({0, 90, 0});
        patroller.GetNextPosition();
        ASSERT_TRUE(atDoor->GetNavAgent()->GetDestination());
        const Vec3 away = *atDoor->GetNavAgent()->GetDestination() - atDoor->GetPosition();
        EXPECT_NEAR(length(Flat(away)), 10, 0.01f);
        // The door lies towards greater x, so a way out may run alongside it or back from it, with
        // a hair's allowance for rounding.
        EXPECT_LE(away.x, 0.01f) << "it walked on into the door";
    }
}

TEST_F(Armoury, APatrollersRestsLastItsRestTimeOrARandomShareOfIt) {
    EnterArena(*this);
    for (const bool isRandom : {false, true}) {
        SCOPED_TRACE(isRandom ? "random" : "fixed");
        const Ref<Character> walker = AddBot(Role::Human, {isRandom ? 4.f : -4.f, 0, 0});
        MoverGraph graph;
        auto& patroller =
            static_cast<AIPatroller&>(*graph.moveBehaviours.emplace_back(std::make_unique<AIPatroller>(walker)));
        patroller.RestTime = 1;
        patroller.IsRandomRestTime = isRandom;
        // This graph holds the patroller alone and connects it to nothing, so no other node can
        // cut a rest short and spoil the measured lengths.
        MoverFSM& machine = arena::Drive(walker, std::move(graph));

        // The length of each run of steps on which it stood still, and its agent's speed while it did.
        std::vector<float> rests;
        // Below zero means that no rest is under way. If standing still is first reported at 12.0
        // and moving at 13.0, a rest of 1.0 is stored and the mark goes back to -1; a rest still
        // open when the run ends is not counted.
        float stillSince = -1;
        bool keptPace = true;
        machine.OnStandingStill.Add(walker, [&](const Ref<Character>&) {
            if (stillSince < 0) stillSince = Time::GetGameTime();
            keptPace = keptPace && std::abs(walker->GetNavAgent()->speed - walker->GetSpeed() * 0.75f) < 1e-4f;
        });
        machine.OnMoving.Add(walker, [&](const Ref<Character>&) {
            if (stillSince >= 0) rests.push_back(Time::GetGameTime() - stillSince);
            stillSince = -1;
        });
        RunSeconds(40);
        // The callbacks hold references to locals of this pass, so the walker has to be out of
        // play before the next pass runs the game on.
        walker->SetActive(false);

        // This must stop the test before the minimum and maximum are taken, as those are undefined
        // for an empty list.
        ASSERT_GE(rests.size(), 3u) << "it hardly rested";
        EXPECT_TRUE(keptPace) << "a resting patroller let its agent's speed go";
        const auto [shortest, longest] = std::ranges::minmax(rests);
        // The rest time is 1 second, and the tenth above it leaves room for the step on which
        // moving is noticed. Fixed rests must all fall between 0.9 and 1.1, while drawn ones need
        // only differ by more than 0.2.
        EXPECT_LE(longest, 1.1f);
        if (isRandom) {
            EXPECT_GT(longest - shortest, 0.2f) << "its rests were not drawn";
        } else {
            EXPECT_GE(shortest, 0.9f);
        }
    }
}

TEST_F(Armoury, ACyclopsFirstLooksForThePlayerAfterAMomentAndThenWhenEverItIsWithinThirtyUnits) {
    EnterArena(*this);
    const Ref<Character> cyclops = AddBot(Role::Bat, {0, 0, 20});
    // Held where it is by its speed, as an agent that may not move has no path to be read.
    cyclops->roleSpeed = 0;
    AIPatroller patroller(cyclops);
    AIMoveToPosition toPlayer(cyclops);
    CyclopsChaseTransition lookout(patroller, toPlayer);

    // Only 3 units away, so distance cannot be the reason for the refusal; the lookout has simply
    // not waited long enough yet.
    PutPlayer({0, 0, 17});
    EXPECT_FALSE(lookout.IsConditionFullfilled()) << "it looked at once";
    RunSeconds(1.05f);
    PutPlayer({0, 0, -20});
    EXPECT_FALSE(lookout.IsConditionFullfilled()) << "40 units off counted as near";
    // From z 20 to z -9 is 29 units, just inside the limit of thirty.
    PutPlayer({0, 0, -9});
    ASSERT_TRUE(lookout.IsConditionFullfilled());
    // Asking the transition also sends the agent on its way: nothing else in the test gives it the
    // player's place as a destination.
    const std::optional<Vec3> goal = cyclops->GetNavAgent()->GetDestination();
    ASSERT_TRUE(goal);
    EXPECT_LT(distance(Flat(*goal), Flat(Me().GetPosition())), 0.5f);
}

TEST_F(Armoury, AChaserWhoseTargetIsGoneKeepsToItsLastWay) {
    EnterArena(*this);
    const Ref<Character> hunter = AddBot(Role::NextBot, {0, 0, 6});
    const Ref<Character> quarry = AddBot(Role::Human, {0, 0, -6});
    hunter->roleSpeed = 0;
    quarry->roleSpeed = 0;
    AIChaser chaser(hunter);
    chaser.Target = quarry;
    chaser.GetNextPosition();
    const std::optional<Vec3> way = hunter->GetNavAgent()->GetDestination();
    ASSERT_TRUE(way);
    EXPECT_LT(distance(Flat(*way), Flat(quarry->GetPosition())), 0.5f);

    // The quarry is moved before it is switched off, so a chaser that still followed it would show
    // a changed destination.
    quarry->SetPosition(kMiddle + Vec3(8, 0, -6));
    quarry->SetActive(false);
    // With no target to follow, the answer is the hunter's own position, while the agent keeps the
    // destination it was given before.
    EXPECT_EQ(chaser.GetNextPosition(), hunter->GetPosition());
    EXPECT_EQ(hunter->GetNavAgent()->GetDestination(), way);
}

TEST_F(Armoury, AChaserRunsAfterThePlayerOnceItNoticesAndGivesUpWhenItCannot) {
    EnterArena(*this);
    Game().dataLevel->displayLevel = 3;
    for (const auto& [role, aimsItself] : {std::pair{Role::NextBot, false}, std::pair{Role::Evil, true}}) {
        SCOPED_TRACE(ToString(role));
        PutPlayer({0, 0, -8});
        // The pass before this one ended with a player who cannot die, and nobody would chase such
        // a one, so this is set anew for each hunter.
        Me().SetCanDie(true);
        const Ref<Character> hunter = AddBot(role, {0, 0, 6}, 180);
        MoverFSM& machine = arena::Drive(hunter);
        WaitFor("the chase", [&] { return IsDoing<AIChaser>(machine); });
        RunFrames(2);
        // Far off, only a chaser that shoots turns itself to face its target.
        EXPECT_EQ(hunter->GetNavAgent()->drivesRotation, !aimsItself);
        WaitFor("the hunter to close in", [&] { return distance(hunter->GetPosition(), Me().GetPosition()) < 4.5f; });
        // Close to the target the agent gives up the turning for both roles, so the plain chaser
        // changes over on the way in while the shooting one has aimed itself all along.
        EXPECT_FALSE(hunter->GetNavAgent()->drivesRotation);
        if (role == Role::NextBot) {
            arena::FaceTowards(hunter->GetPosition());
            RunFrames(2);
            Screenshot("movers_chase");
        }

        // Nobody chases one who cannot be caught.
        Me().SetCanDie(false);
        WaitFor("the chase to end", [&] { return IsDoing<AIPatroller>(machine); });
        EXPECT_TRUE(hunter->GetNavAgent()->drivesRotation);
        // Otherwise the first hunter would still be about, and could act on the player, while the
        // second is being watched.
        hunter->SetActive(false);
    }
}

TEST_F(Armoury, ACyclopsWalksOverToThePlayerOnceItIsNearAndSwingsAtIt) {
    EnterArena(*this);
    PutPlayer({0, 0, -10});
    const Ref<Character> cyclops = AddBot(Role::Bat, {0, 0, 12}, 180);
    arena::Arm<BatWeapon>(cyclops, "weapons/bat");
    CyclopsMover& machine = arena::Drive<CyclopsMover>(cyclops);
    std::vector<float> hits;
    // Collects the health lost at each blow; the test needs only to know that one has landed.
    Me().GetHealth()->OnDamaged.Add(cyclops, [&](float lost, const Ref<SceneObject>&) { hits.push_back(lost); });

    WaitFor("the walk to the player", [&] { return IsDoing<AIMoveToPosition>(machine); });
    WaitFor("the swing", [&] { return IsDoing<AIAttack>(machine); });
    WaitFor("the hit", [&] { return !hits.empty(); });
    arena::FaceTowards(cyclops->GetPosition());
    RunFrames(2);
    Screenshot("movers_cyclops_swing");
    // It swings for as long as the player stays in reach.
    RunSeconds(1);
    EXPECT_TRUE(IsDoing<AIAttack>(machine));
    PutPlayer({0, 0, -20});
    WaitFor("the end of the swing", [&] { return IsDoing<AIPatroller>(machine); });
}

TEST_F(Armoury, ABotSideStepsOutOfTheReachOfAnArmedBotThatFacesIt) {
    EnterArena(*this);
    const Ref<Character> attacker = AddBot(Role::Bat, {0, 0, 0});
    arena::Arm<BatWeapon>(attacker, "weapons/bat");
    // Rooted to its place, the attacker keeps its reach where it is, so the dodger can get clear
    // only by its own steps.
    attacker->SetCanMove(false);
    const Ref<Character> dodger = AddBot(Role::Human, {0, 0, 2.5f}, 180);
    MoverFSM& machine =
        arena::Drive(dodger, GetWanderAndBreakOff<AIDodger, DodgeTransition, DodgeEndTransition>(dodger));
    const Vec3 start = dodger->GetPosition();

    const Weapon& bat = *attacker->characterWeaponManager->weapon;
    WaitFor("the dodge", [&] { return IsDoing<AIDodger>(machine); });
    // A step may not be enough, and then it takes another.
    WaitFor("the way out",
            [&] { return IsDoing<AIPatroller>(machine) && !bat.IsInRange(dodger->GetPosition(), dodger->GetSize()); });
    const Vec3 step = dodger->GetPosition() - start;
    // The move is split along the attacker's right and forward directions. A step of 2.4 to either
    // side and 0.3 ahead passes; one of 2.4 straight back fails both checks.
    EXPECT_GT(std::abs(dot(step, attacker->Object().GetRight())), 2.25f);
    EXPECT_LT(std::abs(dot(step, attacker->Object().GetForward())), 1) << "it stepped back, not aside";
}

TEST_F(Armoury, APanickingBotFleesItsChaserAndCorneredFacesItAndTrembles) {
    EnterArena(*this);
    PutPlayer({0, 0, -5});
    const Ref<Character> prey = AddBot(Role::Human, {0, 0, 0});
    MoverFSM& machine = arena::Drive(prey, GetWanderAndBreakOff<AIPanic, PanicTransition, PanicOverTransition>(prey));
    RunSeconds(2);
    // They start 5 units apart, so being more than 9 apart after two seconds takes a real flight.
    EXPECT_GT(distance(prey->GetPosition(), Me().GetPosition()), 9) << "it did not flee";
    EXPECT_GT(dot(Flat(prey->GetPosition() - kMiddle), kForward), 3) << "it did not run away from the player";

    // The pen at x -16 is open to the east, where the player stands.
    prey->SetPosition(kMiddle + Vec3(-16.5f, 0, 0));
    PutPlayer({-11.5f, 0, 0});
    RunSeconds(1.5f);
    // The place is noted only after it has had time to run into the corner; the second that
    // follows shows that it stays there.
    const Vec3 cornered = prey->GetPosition();
    RunSeconds(1);
    EXPECT_LT(distance(prey->GetPosition(), cornered), 0.5f) << "it found a way out";
    // A dot product above 0.9 between unit vectors means facing the player to within about 26
    // degrees.
    EXPECT_GT(dot(prey->Object().GetForward(), Normalized(Flat(Me().GetPosition() - prey->GetPosition()))), 0.9f);
    EXPECT_EQ(prey->GetCharacterAnimator()->GetState(), AnimatorKey("Tremble"));
    // Either node will do here, since the pose and the facing are what tell a cornered bot.
    EXPECT_TRUE(IsDoing<AIPanic>(machine) || IsDoing<AIPatroller>(machine));
    arena::FaceTowards(prey->GetPosition());
    RunFrames(2);
    Screenshot("movers_panic_cornered");
}

TEST_F(Armoury, OneWhoGoesQuietlyIsHeardOnlyFromNearer) {
    EnterArena(*this);
    const Ref<Character> listener = AddBot(Role::Human, {0, 0, 0});
    AIPatroller patroller(listener);
    AIPanic panic(listener);
    PanicTransition hears(patroller, panic);
    PutPlayer({0, 0, -10});
    // Shows that the player is heard from 10 units before anything is taken off; without it, the
    // empty answer below would prove little.
    EXPECT_EQ(hears.FindTarget(), Level().player);

    // Its hearing reaches 16 units; with all of that taken off, the player is not heard even close by.
    Me().collector->AddResource({.collectibleType = CollectibleType::ReduceDetectRange, .amount = 16});
    PutPlayer({0, 0, -1.5f});
    EXPECT_EQ(hears.FindTarget(), nullptr);
}

TEST_F(Armoury, AnUnarmedWandererGoesForAWeaponLyingNearAndAnArmedOneDoesNot) {
    EnterArena(*this);
    // The round's roster has no bat, so the bat is laid out by hand.
    const Ref<WeaponPicker> bat = WeaponPicker::Create(kMiddle + Vec3(0, 0, 8), kNoRotation);
    Level().weaponPickerManager->SetUpNewlySpawned(bat);
    bat->SetWeaponUser(Spawn(Assets::LoadTemplate("weapons/bat"))->Find<WeaponUser>(), Role::Bat);
    // The armed bot has to come first, because the unarmed one walks up to the bat, which may then
    // no longer be lying there for another pass.
    for (const bool armed : {true, false}) {
        SCOPED_TRACE(armed ? "armed" : "unarmed");
        const Ref<Character> wanderer = AddBot(Role::Bat, {0, 0, 0});
        if (armed) arena::Arm<BatWeapon>(wanderer, "weapons/bat");
        MoverFSM& machine = arena::Drive(wanderer);
        // Held where it is, as it would otherwise wander out of sight of the bat.
        wanderer->roleSpeed = 0;
        // Gives up after three seconds and reports whether the walk began, so the armed bot's
        // refusal is a result and not a timeout failure.
        const bool went = RunUntil([&] { return IsDoing<AIMoveToTarget>(machine); }, 3);
        EXPECT_EQ(went, !armed);
        if (went) {
            // Gives back the speed that was set to zero above, without which it would never reach
            // the weapon.
            wanderer->CalculateRoleSpeed();
            WaitFor("the walk to the weapon",
                    [&] { return distance(Flat(wanderer->GetPosition()), Flat(kMiddle + Vec3(0, 0, 8))) < 1.5f; });
        }
        wanderer->SetActive(false);
    }
}

TEST_F(Armoury, AMoverWithNoWalkableGroundInReachStaysWhereItIs) {
    EnterArena(*this);
    const Ref<Character> stranded = AddBot(Role::Human, {0, 0, 0});
    // A kinematic body is not pulled down by gravity, so it stays a hundred units up, far from any
    // ground to walk on.
    stranded->rBody->SetKinematic(true);
    stranded->Object().SetPosition(kMiddle + Vec3(0, 100, 0));
    const AIPatroller patroller(stranded);
    // The answer has to be exactly its own position, and is asked for ten times because the
    // position is a random pick.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(patroller.GetRandomPosition(), stranded->GetPosition());
}

}  // namespace
}  // namespace fennick
