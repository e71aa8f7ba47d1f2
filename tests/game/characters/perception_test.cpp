/*
 * Checks what characters notice, through two means: transitions that search for or lose a target,
 * and a cone that lists whom and what a viewer sees. The fixture sets an adult and a dog on one
 * line, and the tests move the dog, put slabs between them or change one trait, then ask again. A
 * transition that holds also passes its find on to the node it leads to, which is why the chase
 * and flee nodes are inspected afterwards. A cone's lists are read only after it has been drawn.
 */
#include "bot_test.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/behaviours/flee_behaviour.h"
#include "game/characters/transitions/chase_over_transition.h"
#include "game/characters/transitions/chase_transition.h"
#include "game/characters/transitions/to_flee_transition.h"
#include "game/characters/vision/field_of_view.h"
#include "game/data/roles/armed_role_data.h"
#include "game/shell/events/event_broker.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An adult who hears 10 units, and a dog 5 units in front of it.
class Perception : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        adult = AddStatue(Role::Daddy);
        adult->dataRole->hearingRadius = 10;
        dog = AddStatue(Role::Dog, {0, 0, 5});
        chase = std::make_unique<ChaseBehaviour>(adult);
        idle = std::make_unique<IdleBehaviour>(adult);
    }

    /// Asks once a frame.
    bool HoldsWithin(Transition& transition, float seconds) {
        // Asks before running the first frame and stops at the first yes without running another,
        // so an answer that comes only once is used up here and not repeated to the caller.
        for (const float end = Time::GetGameTime() + seconds; Time::GetGameTime() < end; RunFrames()) {
            if (transition.IsConditionFullfilled()) return true;
        }
        return false;
    }

    FieldOfView MakeCone(const Ref<Character>& viewer) {
        FieldOfView cone(viewer, viewer->fovMeshFilter);
        cone.parameter = shape;
        return cone;
    }

    Ref<Character> adult;
    Ref<Character> dog;
    std::unique_ptr<ChaseBehaviour> chase;
    std::unique_ptr<IdleBehaviour> idle;
    ConeFOVData shape{80, 6, 31};
};

TEST_F(Perception, AHunterFindsWhatItHearsAndSees) {
    const ChaseTransition search(*idle, *chase);
    // Straight ahead the limit is the hearing radius of 10, but behind it lies between 3 and 5.
    // The last two places are both about 8 units off: the one 74 degrees from straight ahead is
    // found and the one at 77 is not, so the angle decides.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 9.9f}, true}, {{0, 0, 10.1f}, false}, {{0, 0, -3}, true},
        {{0, 0, -5}, false},  {{8, 0, 2.3f}, true},   {{8, 0, 1.8f}, false},
    };
    for (const auto& [place, found] : cases) {
        Place(dog, place);
        EXPECT_EQ(search.FindTarget() == dog, found) << place.x << ", " << place.z;
    }

    Place(dog, {0, 0, 5});
    for (const auto& [layer, found] :
         {std::pair{"Furnitures", true}, {"House", true}, {"Door", false}, {"Wall", false}}) {
        const Ref<SceneObject> slab = AddSlab(layer, 3);
        EXPECT_EQ(search.FindTarget() == dog, found) << layer;
        // Destroyed at once, so that each layer is tried by itself.
        slab->DestroyNow();
    }

    // An amount of 6 does not leave 10 - 6 = 4 here: the reach ahead now ends between 7.9 and 8.1.
    dog->collector->AddResource({CollectibleType::ReduceDetectRange, 6});
    Place(dog, {0, 0, 7.9f});
    EXPECT_TRUE(search.FindTarget());
    Place(dog, {0, 0, 8.1f});
    EXPECT_FALSE(search.FindTarget());
}

TEST_F(Perception, ThePlayerIsHuntedFromTheThirdLevelUnlessItAttacks) {
    // Sent out of reach, so that only the cat can be the one found.
    Place(dog, {0, 0, 50});
    const Ref<Character> cat = AddStatue(Role::Cat, {0, 0, 5}, true);
    ChaseTransition search(*idle, *chase);
    int warnings = 0;
    EventBroker::GetInstance()->OnPlayerBeingTargeted.Add(cat, [&] { ++warnings; });

    SetDisplayLevel(2);
    EXPECT_FALSE(HoldsWithin(search, 0.2f));
    // An attack on somebody else does not make the cat a target; the one on the adult below does,
    // and for a single yes only.
    EventBroker::GetInstance()->EmitCombatEvent(cat, dog);
    EXPECT_FALSE(HoldsWithin(search, 0.2f));
    EventBroker::GetInstance()->EmitCombatEvent(cat, adult);
    EXPECT_TRUE(HoldsWithin(search, 0.2f));
    EXPECT_EQ(chase->Target, cat);
    EXPECT_FALSE(HoldsWithin(search, 0.2f));
    // Turning on an attacker raises no warning; only the hunt from the third level on does.
    EXPECT_EQ(warnings, 0);

    SetDisplayLevel(3);
    EXPECT_TRUE(HoldsWithin(search, 0.2f));
    EXPECT_EQ(warnings, 1);
}

TEST_F(Perception, AChaseEndsWhenItsTargetIsLost) {
    ChaseOverTransition over(*chase, *idle);
    chase->Aim(dog);
    EXPECT_FALSE(HoldsWithin(over, 4));

    // Behind it, then out of earshot. Half a second to a second, counted in one frame of three.
    for (const Vec3& place : {Vec3(0, 0, -2), Vec3(0, 0, 11)}) {
        Place(dog, place);
        // By that count the loss takes 1.5 to 3 seconds. 1.4 is still too short, and the 1.8 after
        // it bring the total to 3.2, past the longest draw. The second place needs the full wait
        // again, so the count starts over once it has held.
        EXPECT_FALSE(HoldsWithin(over, 1.4f));
        EXPECT_TRUE(HoldsWithin(over, 1.8f));
    }

    // Back in plain view, so that only the changes below can end the chase.
    Place(dog, {0, 0, 5});
    dog->SetCanDieRate(0.4f);
    EXPECT_TRUE(HoldsWithin(over, 0.3f));
    dog->SetCanDieRate(1);
    adult->SetCanKill(false);
    EXPECT_TRUE(over.IsConditionFullfilled());
    adult->SetCanKill(true);
    dog->Object().DestroyNow();
    EXPECT_TRUE(over.IsConditionFullfilled());
}

TEST_F(Perception, AHiderFleesFromBehindItsBackButNotThroughACloset) {
    IdleBehaviour calm(dog);
    FleeBehaviour flee(dog);
    ToFleeTransition alarm(calm, flee);
    // The adult stands 5 units behind the dog, which faces away from it, and is handed to the flee
    // node as its chaser.
    ASSERT_TRUE(alarm.IsConditionFullfilled());
    EXPECT_EQ(flee.chaser, adult);

    // The dog is inside this one.
    AddSlab("Closet", 5);
    EXPECT_FALSE(alarm.IsConditionFullfilled());
}

TEST_F(Perception, TheConeFindsOnlyEnemiesWhoCanBeCaught) {
    FieldOfView cone = MakeCone(adult);
    // Draws before each reading, as the list holds what the last drawing found, and returns a copy
    // that later drawings leave alone.
    const auto look = [&] {
        cone.DrawFieldOfView();
        return cone.characters;
    };
    // Inside the cone as well, at 4.7 units, yet left out, since she is no enemy of the adult.
    AddStatue(Role::Mommy, {2.5f, 0, 4});
    EXPECT_THAT(look(), ElementsAre(dog));
    // Too far ahead, too far to the side and behind, in that order.
    for (const Vec3& outside : {Vec3(0, 0, 7), Vec3(-5, 0, 3), Vec3(0, 0, -3)}) {
        Place(dog, outside);
        EXPECT_THAT(look(), IsEmpty());
    }
    Place(dog, kZero);
    EXPECT_THAT(look(), ElementsAre(dog)) << "under its feet";

    const Ref<SceneObject> wall = AddSlab("Wall", 1);
    for (const float ahead : {1.7f, 5.f}) {
        Place(dog, {0, 0, ahead});
        EXPECT_THAT(look(), IsEmpty());
    }
    wall->DestroyNow();

    dog->SetCanDie(false);
    EXPECT_THAT(look(), IsEmpty());
    // Given while the dog still cannot die, so that once it can again, invisibility is the only
    // thing left to hide it. A viewer who is attacking sees it all the same.
    dog->collector->AddResource({CollectibleType::Invisible});
    dog->SetCanDie(true);
    EXPECT_THAT(look(), IsEmpty());
    adult->isAttacking = true;
    EXPECT_THAT(look(), ElementsAre(dog));
}

TEST_F(Perception, OnlyThePlayerSeesBreakablesOffTheDefaultLayer) {
    const Ref<SceneObject> vase = AddSlab("BreakableObject", 3);
    vase->tag = "Breakable";
    FieldOfView bots = MakeCone(adult);
    FieldOfView players = MakeCone(AddStatue(Role::Mommy, {8, 0, 0}, true));
    bots.DrawFieldOfView();
    players.DrawFieldOfView();
    EXPECT_THAT(bots.breakableObjectsInView, IsEmpty());
    EXPECT_THAT(players.breakableObjectsInView, ElementsAre(vase));

    vase->SetLayer(Layers::Named("Default"));
    bots.DrawFieldOfView();
    EXPECT_THAT(bots.breakableObjectsInView, ElementsAre(vase));
    EXPECT_FLOAT_EQ(players.GetViewDistance(), bots.GetViewDistance() + 1);
}

TEST_F(Perception, TheConesRangeAllowsForWidthAndIgnoresHeight) {
    // Turned so that its own axes differ from the world's; the places below are in its own space
    // and are converted for each check.
    adult->Object().SetEuler({0, 90, 0});
    const FieldOfView cone = MakeCone(adult);
    // A size of 1 stretches the view distance of 6 to 7, so 6.9 is in and 7.1 is out. At 4.6 to
    // the side the place is only 6.1 away, so it is the angle that rules it out.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 6.9f}, true}, {{0, 0, 7.1f}, false}, {{0, 9, 5}, true},     {{0, 0, -2}, true},     {{0, 0, -3}, false},
        {{4, 0, 4}, true},    {{-4, 0, 4}, true},    {{4.6f, 0, 4}, false}, {{-4.6f, 0, 4}, false},
    };
    for (const auto& [place, inRange] : cases) {
        EXPECT_EQ(cone.IsInRange(adult->Object().PointToWorld(place), 1), inRange) << place.x << ", " << place.z;
    }
    adult->scaleRatio = 2;
    EXPECT_FLOAT_EQ(cone.GetViewDistance(), 12);
}

}  // namespace
}  // namespace fennick
