/*
 * Tests the toys in small scenes written as YAML, without loading the house. For the hoop, the
 * slide and the goal, the tests call the handlers by hand with chosen colliders and count the
 * events, so no ball has to fly and the order of contacts is exact. The fridge is the exception:
 * it runs on simulated time beside real paws, because its refill depends on a timer and on what is
 * held.
 */
#include "engine/physics/rigid_body.h"
#include "engine/scene/spawn.h"
#include "engine/ui/text.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/toys/basket_hoop.h"
#include "game/household/toys/fridge.h"
#include "game/household/toys/soccer_goal.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using Toys = GameTest;

TEST_F(Toys, AHoopScoresABallThatPassesTheRingTopToBottomAndFollowsOneAtATime) {
    LoadYaml(R"(
- {name: Hoop, BasketHoop: {enterColliger: Top, exitColliger: Bottom},
   children: [{name: Top, ColligerEvent: {}}, {name: Bottom, ColligerEvent: {}}]}
- {name: First, tag: Basketball, SphereCollider: {}}
- {name: Second, tag: Basketball, SphereCollider: {}}
- {name: Beach, tag: Beachball, SphereCollider: {}})");
    RunFrames();
    BasketHoop& hoop = *At<BasketHoop>("Hoop");
    int points = 0;
    // Counts events and not calls, so the points show what a listener in the game would hear.
    hoop.onPointScored.Add(hoop, [&] { ++points; });
    const auto ball = [&](const char* name) { return At<Collider>(name); };

    // A ball that was never seen at the top scores nothing when it leaves at the bottom.
    hoop.ExitHoop(ball("First"));
    EXPECT_EQ(points, 0) << "in at the bottom";
    hoop.EnterHoop(ball("Beach"));
    hoop.ExitHoop(ball("Beach"));
    EXPECT_EQ(points, 0) << "the wrong ball";

    hoop.EnterHoop(ball("First"));
    // The second ball must neither score nor take the first one's place, which is why the first
    // still scores when it leaves below.
    hoop.EnterHoop(ball("Second"));
    hoop.ExitHoop(ball("Second"));
    EXPECT_EQ(points, 0) << "a second ball while the first is in the ring";
    hoop.ExitHoop(ball("First"));
    EXPECT_EQ(points, 1);
    // Scoring ends the tracking, so another contact at the bottom needs a new entry at the top.
    hoop.ExitHoop(ball("First"));
    EXPECT_EQ(points, 1) << "it scores once";
}

TEST_F(Toys, TheSlideCountsOnlyTheBeachBall) {
    LoadYaml(R"(
- {name: Slide, PlaygroundSlide: {enterColliger: Top, exitColliger: Bottom},
   children: [{name: Top, ColligerEvent: {}}, {name: Bottom, ColligerEvent: {}}]}
- {name: Basket, tag: Basketball, SphereCollider: {}}
- {name: Beach, tag: Beachball, SphereCollider: {}})");
    RunFrames();
    PlaygroundSlide& slide = *At<PlaygroundSlide>("Slide");
    int points = 0;
    slide.onPointScored.Add(slide, [&] { ++points; });
    // Both make the same full pass from top to bottom, so only the tag can explain why there is
    // one point and not two.
    for (const char* name : {"Basket", "Beach"}) {
        slide.EnterHoop(At<Collider>(name));
        slide.ExitHoop(At<Collider>(name));
    }
    EXPECT_EQ(points, 1);
}

TEST_F(Toys, AGoalCountsABallThatComesInFromTheFront) {
    const Vec3 inward{0, 0, 2};
    struct Case {
        Vec3 velocity;
        bool scores;
    };
    for (const Case& shot : {Case{{0, 0, 5}, true}, Case{{3, -2, 0.1f}, true}, Case{{0, 0, -5}, false},
                             Case{{4, 0, 0}, false}, Case{{0, -6, 0}, true}, Case{kZero, true}}) {
        // The sign of velocity against inward decides when the ball moves sideways or along the
        // goal: (0, 0, 5) gives 10 and counts, (0, 0, -5) gives -10 and does not. Crossing the
        // mouth at (4, 0, 0) gives 0 and is refused. A straight drop and a ball at rest also give
        // 0 but count, since they have no level motion to judge by.
        EXPECT_EQ(SoccerGoal::IsGoingIn(shot.velocity, inward), shot.scores)
            << shot.velocity.x << ", " << shot.velocity.y << ", " << shot.velocity.z;
    }
}

TEST_F(Toys, AGoalIgnoresTriggersBodilessThingsAndOtherBalls) {
    LoadYaml(R"(
- {name: Goal, SoccerGoal: {colligerEvent: Mouth, endPoint: Back},
   children: [{name: Mouth, ColligerEvent: {}}, {name: Back, at: [0, 0, 2]}]}
- {name: Ball, tag: Soccer Ball, RigidBody: {gravity: false}, SphereCollider: {}}
- {name: Ghost, tag: Soccer Ball, RigidBody: {gravity: false}, SphereCollider: {trigger: true}}
- {name: Loose, tag: Soccer Ball, SphereCollider: {}}
- {name: Other, tag: Basketball, RigidBody: {gravity: false}, SphereCollider: {}})");
    RunFrames();
    SoccerGoal& goal = *At<SoccerGoal>("Goal");
    int goals = 0;
    goal.onGoalScored.Add(goal, [&] { ++goals; });
    // Loose is left out because it has no body to push. The others all move towards Back, so
    // direction cannot be the reason for refusing Ghost or Other.
    for (const char* name : {"Ball", "Ghost", "Other"}) At<RigidBody>(name)->SetVelocity({0, 0, 4});
    // The one valid ball comes last, after three that must be ignored: a trigger, a collider
    // without a body and a wrong tag.
    for (const char* name : {"Ghost", "Loose", "Other", "Ball"}) goal.CheckScore(At<Collider>(name));
    EXPECT_EQ(goals, 1);
    // The same ball, now moving away from Back, which leaves its direction as the only difference.
    At<RigidBody>("Ball")->SetVelocity({0, 0, -4});
    goal.CheckScore(At<Collider>("Ball"));
    EXPECT_EQ(goals, 1) << "out through the mouth";
}

TEST_F(Toys, TheCountdownReadsMinutesAndSecondsLeft) {
    for (const auto& [seconds, text] :
         std::initializer_list<std::pair<float, const char*>>{{300, "Refresh in:\n05:00"},
                                                              {299.5f, "Refresh in:\n04:59"},
                                                              {61, "Refresh in:\n01:01"},
                                                              {0.01f, "Refresh in:\n00:00"},
                                                              {-0.02f, "Refresh in:\n00:00"}}) {
        // Fractions of a second are dropped: 299.5 becomes 299, which is 4 times 60 plus 59. A
        // time slightly below zero must still read as zero, without a minus sign or a wrapped
        // number.
        EXPECT_EQ(Fridge::FormatCountdown(seconds), text) << seconds;
    }
}

/// A fridge of four dishes, filled from six snacks, with the pet's paws to hold one of them.
constexpr char kKitchen[] = R"(
- {name: Floor, layer: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
- name: Screen
  Canvas: {}
  children:
    - {name: Buttons, template: screens/house/context_buttons, FieldInputHandler: {fieldInteractButtons: [Floating]}}
- {name: Eye, at: [0, 1.2, -3], Camera: {}}
- name: Paws
  template: house/paws
  at: [0, 1.2, -3]
  InteractManager: {inputHandler: /Screen/Buttons, fieldInputHandler: /Screen/Buttons, objCrosshair: /Screen/Buttons/Crosshair}
- name: Fridge
  Fridge:
    objRefreshTime: Countdown
    txtRefreshTime: Countdown/Label
    arrSlots: [A, B, C, D]
    dataFridge: {D_Fridge: {refreshTime: 10, ediblePrefabs: [things/cheese, things/banana, things/sausage,
      things/cupcake, things/drumstick, things/carrot]}}
  children:
    - {name: A, at: [-3, 0.5, 0]}
    - {name: B, at: [-1, 0.5, 0]}
    - {name: C, at: [1, 0.5, 0]}
    - {name: D, at: [3, 0.5, 0]}
    - {name: Countdown, active: false, children: [{name: Label, Text: {}}]}
)";

// Equal names merge, so the set is as large as the list only when all the snacks differ.
std::set<std::string> NamesOf(const std::vector<Ref<EatableObject>>& foods) {
    std::set<std::string> names;
    for (const Ref<EatableObject>& food : foods) names.insert(food->Object().name);
    return names;
}

TEST_F(Toys, AFridgeRefillsEveryShelfAndSparesWhatWasEatenOrIsHeld) {
    LoadYaml(kKitchen);
    RunFrames();
    InteractManager& paws = *At<InteractManager>("Paws");
    Fridge& fridge = *At<Fridge>("Fridge");
    paws.Initialize();
    fridge.Initialize();
    RunFrames();
    EXPECT_TRUE(ObjectAt("Fridge/Countdown")->IsActive());
    // A copy, because the fridge fills its own list anew and the old snacks are compared with the
    // new ones later.
    const std::vector<Ref<EatableObject>> first = fridge.arrEatables;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(NamesOf(first).size(), 4u) << "four different snacks";
    // The paws find a snack through its collider, so every one the fridge puts out must be known
    // to their collide handler.
    for (const Ref<EatableObject>& food : first) EXPECT_TRUE(paws.collideHandler->TryGetObject(food->naturalCollider));

    // Three snacks for three fates at the refill: eaten, held in the paw, and left on the shelf.
    const Ref<EatableObject> eaten = first[0], held = first[1], leftOver = first[2];
    eaten->Eat();
    paws.Grab(held);
    RunSeconds(0.5f);
    ASSERT_TRUE(paws.rightHand.inHandObject == held.Get());
    // Together with the half second above this passes the refreshTime of 10 once, and stays well
    // short of a second refill at 20.
    RunSeconds(10);

    EXPECT_FALSE(leftOver->Object().IsActive()) << "a snack that nobody took is cleared away";
    EXPECT_TRUE(held->Object().IsActive()) << "the snack in the paw stays there";
    EXPECT_TRUE(paws.rightHand.inHandObject == held.Get());
    EXPECT_TRUE(eaten->isDigested && !eaten->Object().IsActive()) << "an eaten one is left as it was";
    ASSERT_EQ(fridge.arrEatables.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // All four slots get a new snack, including those whose old one was eaten or is still in
        // the paw.
        EXPECT_FALSE(fridge.arrEatables[i] == first[i].Get());
        EXPECT_FALSE(fridge.arrEatables[i]->isDigested);
    }
    // Compares the 11 letters of the heading, the line break and the two digits of the minutes, 14
    // in all. The seconds are left out, as they depend on the exact frame of the refill.
    EXPECT_EQ(At<Text>("Fridge/Countdown/Label")->text.substr(0, 14), "Refresh in:\n00");
}

}  // namespace
}  // namespace fennick
