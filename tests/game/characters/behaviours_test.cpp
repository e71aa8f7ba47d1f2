/*
 * Puts bots into single behaviours in the shipped level and checks what these do to the bot, its
 * closet, its disguise and its captor. Most tests give a bot a two-state machine, let the level
 * run until something shows, then set one shared flag that sends the bot back to idling, so that
 * leaving the behaviour is tested too. Others look at the graph that a role and level receive,
 * without running it. The last test plays a real round and disguises the player.
 */
#include <map>

#include "bot_test.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/behaviours/move_to_hide_in_closet_behaviour.h"
#include "game/characters/behaviours/move_to_open_closet_behaviour.h"
#include "game/characters/behaviours/move_to_place_and_prop_behaviour.h"
#include "game/characters/behaviours/move_to_player_behaviour.h"
#include "game/characters/behaviours/patrol_behaviour.h"
#include "game/characters/transitions/transition.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/collectibles/collector.h"
#include "game/world/disguise/skin_proper.h"
#include "game/world/world_api.h"

namespace fennick {
namespace {

using testing::ElementsAre;

class Behaviours : public BotTest {
protected:
    // The first closet of the level serves every test here that needs one, and `at` throws if the
    // level has none.
    static Ref<ClosetController> Closet() { return Level().worldAPI->AllClosetsInMap.at(0); }

    /// Gives the bot a machine that does this from its next tick on, and is idle whenever `quit` is set.
    template <class Behaviour>
    Behaviour& Instruct(const Ref<Character>& bot) {
        BehaviourGraph graph;
        // Idle has to come first, because a machine is in its first behaviour from the beginning
        // without starting it. Reaching the task through a transition makes sure that its OnStart
        // is called.
        auto& idle = *graph.behaviours.emplace_back(std::make_unique<IdleBehaviour>(bot));
        auto& task = *graph.behaviours.emplace_back(std::make_unique<Behaviour>(bot));
        // Both conditions read the fixture's flag on each tick, so setting it sends every
        // instructed bot to idle, not just one.
        Connect<ConditionalTransition>(idle, task, [this] { return !quit; });
        Connect<ConditionalTransition>(task, idle, [this] { return quit; });
        bot->characterFSM = std::make_shared<CharacterFSM>(std::move(graph));
        // The behaviour belongs to the bot's machine, so the reference dies when that machine is
        // replaced, for instance by instructing the same bot again.
        return static_cast<Behaviour&>(task);
    }

    Ref<Character> HideADog() {
        const Ref<Character> dog = AddBot(Role::Dog, Closet()->nearestPos);
        Instruct<MoveToHideInClosetBehaviour>(dog);
        // Returns as soon as the closet names the dog as its content, which is before the door has
        // finished: the closet is still locked then.
        WaitFor("the dog to hide", [&] { return Closet()->containCharacter == dog; });
        return dog;
    }

    // Lists the targets of the active behaviour's transitions in the order in which they are
    // tried. It looks at the outer machine and does not step into a nested one.
    static std::vector<std::string> GetWaysOut(const Ref<Character>& character) {
        std::vector<std::string> ends;
        for (const auto& transition : character->characterFSM->activeBehaviour->transitions) {
            ends.push_back(TypeName(typeid(transition->end)));
        }
        return ends;
    }

    bool quit = false;
};

TEST_F(Behaviours, TheRoleAndTheLevelChooseTheGraph) {
    // On the level that the lobby starts with, a dog has no way out of its first behaviour, so
    // nothing can make it flee or hide.
    EXPECT_THAT(GetWaysOut(AddStatue(Role::Dog)), ElementsAre());
    EXPECT_TRUE(IsDoing<ManualBehaviour>(AddStatue(Role::Cat, kZero, true)));
    SetDisplayLevel(2);
    EXPECT_THAT(GetWaysOut(AddStatue(Role::Pig)), ElementsAre("FleeBehaviour"));
    EXPECT_THAT(GetWaysOut(AddStatue(Role::Police)), ElementsAre("MoveToOpenClosetBehaviour", "ChaseBehaviour"));

    struct Case {
        int displayLevel;
        Role playerRole;
        int hunters;
        int surrounding;
    };
    // With nine hunters nobody surrounds the player on level 3, nor on level 4 when the player is
    // an adult. For a cat on level 4, three hunters give none, seven give one and twelve give two
    // of the three bots added.
    for (const Case& level : {Case{3, Role::Cat, 9, 0}, Case{4, Role::Daddy, 9, 0}, Case{4, Role::Cat, 3, 0},
                              Case{4, Role::Cat, 7, 1}, Case{4, Role::Cat, 12, 2}}) {
        SetDisplayLevel(level.displayLevel);
        Level().playerRole = level.playerRole;
        Level().characterProperty = {{Role::Baby, 8}, {Role::Daddy, level.hunters}};
        // Cleared for each row, so that bots of an earlier row do not count in the next.
        Level().surroundBot = 0;
        int surrounding = 0;
        for (int bot = 0; bot < 3; ++bot)
            surrounding += GetWaysOut(AddStatue(Role::Mommy))[0] == "MoveToPlayerBehaviour";
        EXPECT_EQ(surrounding, level.surrounding) << level.hunters << " at level " << level.displayLevel;
    }
}

TEST_F(Behaviours, TwoHidersInThreeDisguiseThemselvesAndTheRestUseClosets) {
    const Ref<Character> dog = AddStatue(Role::Dog);
    std::map<std::string, int> kinds;
    for (int draw = 0; draw < 1000; ++draw) {
        // A fresh graph is drawn each time and just the first way out of its first behaviour is
        // counted.
        ++kinds[TypeName(typeid(GetBehavioursForBabySubMachine(dog).behaviours.at(0)->transitions.at(0)->end))];
    }
    // The standard deviation of 1000 draws at 66% is about 15, so a margin of 70 is more than four
    // of them and chance will hardly ever fail the test.
    EXPECT_NEAR(kinds["MoveToPlaceAndPropBehaviour"], 660, 70);
    EXPECT_NEAR(kinds["MoveToHideInClosetBehaviour"], 340, 70);
}

TEST_F(Behaviours, ASurroundingBotClosesInOnThePlayer) {
    const auto& points = Level().worldAPI->EnemySpawnPoints;
    const Ref<Character> cat = Level().SpawnCharacter(Role::Cat, points.front()->GetPosition(), true);
    const auto farness = [&](const Ref<SceneObject>& point) {
        return distance(point->GetPosition(), cat->GetPosition());
    };
    // The spawn point farthest from the player leaves the bot a way to go before it is near.
    const Ref<Character> adult = AddBot(Role::Daddy, std::ranges::max(points, {}, farness)->GetPosition());
    adult->characterFSM = std::make_shared<CharacterFSM>(GetBehavioursSurroundPlayer(adult));

    // The start has to be awaited first. The bot is not yet approaching when its machine is new,
    // so the second wait would be over at once.
    WaitFor(
        "the approach", [&] { return IsDoing<MoveToPlayerBehaviour>(adult); }, 12);
    WaitFor(
        "its end", [&] { return !IsDoing<MoveToPlayerBehaviour>(adult); }, 30);
    EXPECT_LT(distance(adult->GetPosition(), cat->GetPosition()), 14.5f);
}

TEST_F(Behaviours, AnAdultsSensesGrowOnlyWhileItPatrols) {
    const Ref<Character> adult = AddBot(Role::Daddy, Closet()->nearestPos);
    Instruct<PatrolBehaviour>(adult);
    RunSeconds(10);
    // The ratio has reached about 4.3 after ten seconds of patrol, and is back at exactly 1 as
    // soon as the patrol is left.
    EXPECT_NEAR(adult->scaleRatio, 4.3f, 0.02f);
    quit = true;
    RunFrames();
    EXPECT_EQ(adult->scaleRatio, 1);
}

TEST_F(Behaviours, AHunterThrowsAHiderOutOfAClosetAndShutsItAgain) {
    const Ref<Character> dog = HideADog();
    // The shield ends after half a second, while the dog is inside. Its end must not take away the
    // protection that the closet gives.
    dog->collector->AddResource({.collectibleType = CollectibleType::Shield, .effectiveTime = 0.5f});
    RunSeconds(1);
    EXPECT_FALSE(dog->CanDie()) << "the closet protects it when the shield has run out";

    const Ref<Character> adult = AddBot(Role::Daddy, Closet()->nearestPos);
    // The dog comes out right beside the hunter, and has to stay uncaught for the checks on it to
    // mean anything.
    adult->SetCanKill(false);
    auto& opener = Instruct<MoveToOpenClosetBehaviour>(adult);
    WaitFor("the look inside", [&] { return opener.IsFinish; });
    // When the look inside is finished the closet is open and empty and the dog is free, but the
    // hunter is still held. Leaving the behaviour is what shuts the door and lets the hunter walk.
    EXPECT_TRUE(Closet()->IsOpen);
    EXPECT_FALSE(Closet()->IsContain);
    EXPECT_TRUE(dog->CanDie() && dog->CanMove());
    EXPECT_FALSE(adult->CanMove());

    quit = true;
    RunSeconds(1);
    EXPECT_FALSE(Closet()->IsOpen);
    EXPECT_TRUE(adult->CanMove());
}

TEST_F(Behaviours, AHiderWhoLeavesWhileTheDoorSwingsStillComesOut) {
    const Ref<Character> dog = HideADog();
    // Makes sure that the dog really is told to leave in mid-swing, since a finished door would
    // test something else.
    ASSERT_TRUE(Closet()->IsLock);
    quit = true;
    RunSeconds(1);
    EXPECT_FALSE(Closet()->IsContain);
    EXPECT_TRUE(dog->CanDie() && dog->CanMove());
    EXPECT_LT(distance(dog->GetPosition(), Closet()->nearestPos), 0.5f);
}

TEST_F(Behaviours, OfTwoWhoJumpIntoOneClosetNeitherIsLost) {
    // With a single closet left in the list, both dogs have to choose the same one.
    Level().worldAPI->AllClosetsInMap.resize(1);
    const Ref<Character> dogs[] = {AddBot(Role::Dog, Closet()->nearestPos), AddBot(Role::Dog, Closet()->nearestPos)};
    for (const Ref<Character>& dog : dogs) Instruct<MoveToHideInClosetBehaviour>(dog);
    RunSeconds(3);
    ASSERT_TRUE(Closet()->IsContain);
    // The comparison serves as an index: if the first dog is inside it gives 1, the second dog,
    // and otherwise 0, the first.
    const Ref<Character> loser = dogs[Closet()->containCharacter == dogs[0]];
    EXPECT_TRUE(loser->CanDie() && loser->CanMove());
}

TEST_F(Behaviours, AHiderHopsOnToItsSpotAndPassesForAProp) {
    const Vec3 spot = Level().worldAPI->ObjectSpawnPoints.at(0)->GetPosition();
    const Ref<Character> dog = AddBot(Role::Dog, spot);
    Instruct<MoveToPlaceAndPropBehaviour>(dog);
    // This moment falls within the hop: the dog is more than one unit above its spot and cannot be
    // caught. One second later it is disguised, can be caught again and has to stand still.
    RunSeconds(0.65f);
    EXPECT_GT(dog->GetPosition().y, spot.y + 1);
    EXPECT_FALSE(dog->CanDie());
    RunSeconds(1);
    EXPECT_TRUE(dog->Find<SkinProper>()->IsProping);
    EXPECT_TRUE(dog->CanDie() && !dog->CanMove());

    quit = true;
    RunFrames();
    EXPECT_FALSE(dog->Find<SkinProper>()->IsProping);
    EXPECT_TRUE(dog->CanMove());
}

TEST_F(Behaviours, ACaptiveStaysInItsCaptorsArms) {
    const Ref<Character> dog = AddBot(Role::Dog, Level().worldAPI->ObjectSpawnPoints.at(0)->GetPosition());
    Instruct<MoveToPlaceAndPropBehaviour>(dog);
    RunSeconds(1.5f);
    const Ref<Character> adult = AddBot(Role::Daddy, dog->GetPosition());
    // The prey is named before the machine's first tick, so the chase starts with a target.
    Instruct<ChaseBehaviour>(adult).Aim(dog);
    // Being captured shows in the scene tree, where the dog then hangs below the adult.
    WaitFor("the capture", [&] { return dog->Object().IsWithin(adult->Object()); });

    // Leaving its hiding place would give it back the right to move.
    quit = true;
    RunSeconds(0.5f);
    EXPECT_FALSE(dog->CanMove());
    WaitFor("the put-down", [&] { return !dog->isAlive; });
}

TEST_F(Behaviours, AFrozenBotStaysStillUntilItThaws) {
    const Ref<Character> dog = AddBot(Role::Dog, Level().worldAPI->EnemySpawnPoints.at(0)->GetPosition());
    RunSeconds(0.3f);
    dog->Freeze();
    // Leaves a moment for movement already under way to end, so that the position noted next is
    // the one to be kept.
    RunSeconds(0.1f);
    const Vec3 frozenAt = dog->GetPosition();
    RunSeconds(3);
    EXPECT_LT(distance(dog->GetPosition(), frozenAt), 0.05f);
    dog->Unfreeze();
    WaitFor("it to walk on", [&] { return distance(dog->GetPosition(), frozenAt) > 1; });
}

using PlayersBehaviour = ChaseTest;

TEST_F(PlayersBehaviour, ADisguiseIsSafestInASafeZoneAndWearsOff) {
    StartPlaying();
    // Nobody may catch the player, or the round could end before the disguise wears off.
    for (const Ref<Character>& adult : GetOpponents()) adult->SetCanKill(false);
    const Ref<SceneObject> zone = Level().worldAPI->SafeZone.at(0);
    // The other zones are dropped, so that the distance to this one alone decides. The local
    // reference keeps the zone at hand while the list is replaced.
    Level().worldAPI->SafeZone = {zone};
    zone->SetPosition(Me().GetPosition() + kUp * 9.f);

    player.Tap("Disguise");
    EXPECT_TRUE(Me().Find<SkinProper>()->IsProping);
    EXPECT_EQ(Me().CanDieRate(), 0);

    // The zone goes from 9 to 11 units above the player, which takes the player out of its reach.
    // The rate is then 0.5 while moving and 0.4 while standing.
    zone->MoveBy(kUp * 2.f);
    int steps = 0;
    Me().characterFSM->OnMoving.Add(Me(), [&] { ++steps; });
    player.PushJoystick({0, 1});
    RunSeconds(0.2f);
    EXPECT_EQ(Me().CanDieRate(), 0.5f);
    EXPECT_GT(steps, 0);
    player.ReleaseJoystick();
    RunSeconds(0.2f);
    EXPECT_EQ(Me().CanDieRate(), 0.4f);

    // Fifteen seconds, at two ticks a frame.
    RunSeconds(6);
    // Two ticks a frame use up the fifteen seconds in 7.5. About 6.4 have passed here, and about
    // 7.9 at the next check.
    EXPECT_TRUE(Me().Find<SkinProper>()->IsProping);
    RunSeconds(1.5f);
    EXPECT_FALSE(Me().Find<SkinProper>()->IsProping);
    EXPECT_EQ(Me().CanDieRate(), 1);
}

}  // namespace
}  // namespace fennick
