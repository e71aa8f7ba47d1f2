/*
 * Tests what the paws offer, grab, throw, eat, claw and break in a small scene put together from
 * text. Load joins the rig, extra fields for the manager and a test's own objects, then
 * initializes the manager and waits for the first offers to show. After that a test taps buttons
 * as a player would and reads the hand, the buttons, the events and the bodies. The manager's
 * state carries over from one action to the next, so tests that loop over cases restart the game
 * each time.
 */
#include "game/household/interaction/interact_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/spawn.h"
#include "game/house/input/field_interact_button.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/fps_anim_handler.h"
#include "game/household/objects/breakable.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/objects/effect_throwable_object.h"
#include "game/household/reactions/effect_receiver.h"
#include "support/player.h"

namespace fennick {
namespace {

/// An eye that looks along z over a floor, with paws and buttons, and slow throws and meals.
constexpr char kRig[] = R"(
- {name: Floor, layer: Floor, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
- name: Screen
  Canvas: {}
  children:
    - name: Buttons
      template: screens/house/context_buttons
      FieldInputHandler: {fieldInteractButtons: [Floating, Second]}
      children: [{name: Second, template: screens/house/floating_button}]
- {name: Eye, at: [0, 1.2, 0], Camera: {}}
- name: Paws
  template: house/paws
  at: [0, 1.2, 0]
  FpsAnimHandler: {animThrowTime: 0.5, animEatTime: 0.5}
  InteractManager: {inputHandler: /Screen/Buttons, fieldInputHandler: /Screen/Buttons,
    objCrosshair: /Screen/Buttons/Crosshair, handForce: 20, )";

class InteractTest : public PlayTest {
public:
    // A test's own managerFields replace the default completely. With the default aimTolerance of
    // 0, a thing has to lie right on the line of sight to be offered.
    void Load(const std::string& objects, const std::string& managerFields = "aimTolerance: 0") {
        // The rig's text stops inside the braces of InteractManager, after a comma. The extra
        // fields finish that map, and the objects follow as further entries of the same list.
        LoadYaml(kRig + managerFields + "}\n" + objects);
        manager = At<InteractManager>("Paws");
        manager->Initialize();
        RunSeconds(0.2f);
    }

    /// A cube that floats until it is thrown.
    static std::string Cube(const std::string& name, const std::string& at, const std::string& components) {
        // Doubled braces come out of fmt as single YAML braces, while the single ones take the
        // arguments.
        return fmt::format(
            "- {{name: {}, at: {}, layer: InteractableObject, RigidBody: {{kinematic: true}}, "
            "BoxCollider: {{size: 0.4}}, {}}}\n",
            name, at, components);
    }

    static std::string Wall(const std::string& name, float z, const std::string& more = "") {
        // At y 3 and 6 units high, the wall reaches from the floor to well above the eye. An empty
        // last argument leaves a trailing comma, which YAML allows in a flow map.
        return fmt::format("- {{name: {}, layer: Wall, at: [0, 3, {}], BoxCollider: {{size: [20, 6, 0.2]}}, {}}}\n",
                           name, z, more);
    }

    // An empty string stands for an empty hand.
    std::string Held() const {
        return manager->rightHand.IsEmpty() ? "" : manager->rightHand.inHandObject->Object().name;
    }

    Ref<InteractManager> manager;
};

TEST_F(InteractTest, TheNearestColliderDecidesWhatIsOffered) {
    Load(Cube("Near", "[0, 1.2, 2]", "Outline: {}, ThrowableObject: {isHighlight: true}") +
             Cube("Far", "[0, 1.2, 4]", "InteractableObject: {typeInteract: Click}") +
             Cube("Aside", "[0.5, 1.2, 3]", "ThrowableObject: {}"),
         "aimTolerance: [0.7, 1.2]");
    EXPECT_TRUE(player.CanTouch("Grab"));
    EXPECT_TRUE(At<Outline>("Near")->highlighted);

    // Near can no longer be used, but its collider still covers Far, so nothing at all is offered.
    At<ThrowableObject>("Near")->ToggleInteractable(false);
    RunFrames(2);
    EXPECT_FALSE(player.CanTouch("Grab") || player.CanTouch("Use"));
    EXPECT_FALSE(At<Outline>("Near")->highlighted);

    ObjectAt("Near")->SetActive(false);
    // With Near gone, Far can be reached. Using it takes both Use and Claw away until its quit
    // event is raised.
    player.Tap("Use");
    RunFrames(2);
    EXPECT_FALSE(player.CanTouch("Use") || player.CanTouch("Claw"));
    At<InteractableObject>("Far")->onQuitInteract.Raise();
    RunFrames(2);
    EXPECT_TRUE(player.CanTouch("Use") && player.CanTouch("Claw"));
}

TEST_F(InteractTest, APlainBiscuitDoesOnlyWhatItsBindingsSay) {
    Load(Cube(
        "Biscuit", "[0, 1.2, 2]",
        "BiscuitObject: {typeInteract: Click, onInteract: [{target: Crumbs, call: Object.SetActive, with: true}]}, "
        "children: [{name: Crumbs, active: false}]"));
    ASSERT_TRUE(player.CanTouch("Use"));
    player.Tap("Use");
    RunFrames(2);
    EXPECT_TRUE(ObjectAt("Biscuit/Crumbs")->IsActive());
    EXPECT_TRUE(ObjectAt("Biscuit")->IsActive()) << "it is neither eaten nor held";
    EXPECT_EQ(Held(), "");
}

TEST_F(InteractTest, AForgivingAimFindsThingsOnTheFloorButNotBehindWalls) {
    // The toy lies 0.4 to the side and 1 unit below the eye, so only the tolerance finds it. The
    // wall at z 2 stands between the eye and the toy at z 3.
    Load(Cube("Toy", "[0.4, 0.2, 3]", "ThrowableObject: {}") + Wall("Wall", 2), "aimTolerance: [0.7, 1.2]");
    EXPECT_FALSE(player.CanTouch("Grab"));
    ObjectAt("Wall")->SetActive(false);
    RunFrames(2);
    // The floating button acts on the same thing as the Grab button does.
    player.Tap("Floating");
    EXPECT_EQ(Held(), "Toy");
}

TEST_F(InteractTest, AThrowLeavesLateAndCrossesTheAim) {
    Load(Cube("Toy", "[0, 1.2, 3]", "ThrowableObject: {}"));
    const auto toy = At<ThrowableObject>("Toy");
    const auto body = toy->rigidbody;
    Vec3 from, velocity;
    float thrownAt = 0;
    toy->onThrow.Add(toy,
                     [&] { from = toy->GetMiddle(), velocity = body->GetVelocity(), thrownAt = Time::GetGameTime(); });
    player.Tap("Grab");
    RunSeconds(0.5f);
    EXPECT_TRUE(ObjectAt("Screen/Buttons/Crosshair")->IsActive());
    player.CheckLayout();

    const float pressedAt = Time::GetGameTime();
    player.Tap("Throw");
    ASSERT_TRUE(RunUntil([&] { return Held().empty(); }, 2));
    // The toy leaves the paw when animThrowTime is over, 0.5 s after the tap, and the hand counts
    // as empty about 0.25 s after that.
    EXPECT_NEAR(thrownAt - pressedAt, 0.5f, 0.07f);
    EXPECT_NEAR(Time::GetGameTime() - thrownAt, 0.25f, 0.04f);
    // The paw is off the line of sight, so the throw is not parallel to it: it heads for the point
    // 7 units ahead of the eye, at the handForce of 20.
    EXPECT_LT(distance(velocity, Normalized(Vec3(0, 1.2f, 7) - from) * 20.f), 0.01f);
    RunSeconds(1);
    // Layer and scale must be back to what they were before the grab, or the toy could not be
    // picked up again as before.
    EXPECT_EQ(toy->Object().GetLayer(), Layers::Named("InteractableObject"));
    EXPECT_LT(distance(toy->Object().GetWorldScale(), kOne), 0.001f);
}

TEST_F(InteractTest, AThrowFromAgainstAWallStaysOnThisSide) {
    Load(Cube("Toy", "[0, 1.2, 0.4]", "ThrowableObject: {}") + Wall("Wall", 0.9f));
    const auto toy = ObjectAt("Toy");
    player.Tap("Grab");
    RunSeconds(0.5f);
    // In the paw the toy already reaches past the wall at z 0.9, so the throw cannot simply start
    // from there.
    ASSERT_GT(toy->GetPosition().z, 1);
    player.Tap("Throw");
    RunSeconds(2);
    EXPECT_LT(toy->GetPosition().z, 0.9f);
    EXPECT_GT(toy->GetPosition().y, 0);
}

TEST_F(InteractTest, WhatIsHandedOverDuringAThrowOrAMealStaysInTheHand) {
    for (const std::string action : {"Throw", "Eat"}) {
        // The animation takes 0.5 s. A delay of 0.2 hands the gift over before its key moment and
        // 0.6 after it, while a throw is still about 0.15 s from clearing the hand.
        for (const float delay : {0.2f, 0.6f}) {
            SCOPED_TRACE(fmt::format("{} after {}", action, delay));
            Restart();
            Load(Cube("Snack", "[0, 1.2, 3]", "EatableObject: {}") + Cube("Gift", "[9, 1, 0]", "ThrowableObject: {}"));
            const auto gift = At<ThrowableObject>("Gift");
            player.Tap("Grab");
            player.Tap(action);
            RunSeconds(delay);
            // Empties the hand first, so that the gift can be taken while the old action is still
            // running.
            manager->CheckDrop();
            manager->CheckGrab(gift);
            // Lets every late step of the throw or meal run out; none of them may touch the gift.
            RunSeconds(1);
            EXPECT_EQ(Held(), "Gift");
            EXPECT_TRUE(gift->Object().IsWithin(*manager->rightHand.handHolder));
            EXPECT_TRUE(player.CanTouch("Throw"));
            EXPECT_FALSE(player.CanTouch("Eat"));
        }
    }
}

TEST_F(InteractTest, ClawsPushLevelAndBreakWhateverTheThreshold) {
    Load(R"(
- {name: Toy, at: [0.7, 0.2, 1.9], layer: InteractableObject, RigidBody: {}, BoxCollider: {size: 0.4}, ThrowableObject: {}}
- name: Vase
  model: props/vase
  at: [-0.7, 0, 1.9]
  layer: InteractableObject
  RigidBody: {}
  BoxCollider: {}
  Breakable: {forceThreshhold: 1000, pieces: Pieces}
  ThrowableObject: {isBreakable: true}
  children: [{name: Pieces, model: props/vase_pieces}]
)");
    const auto vase = At<Breakable>("Vase");
    const auto piece = ObjectAt("Vase/Pieces/Piece1");
    const Vec3 pieceAtRest = piece->GetLocalPosition();
    int breaks = 0;
    vase->OnBreak.Add(vase, [&] { ++breaks; });
    EXPECT_FALSE(piece->IsActive());

    player.Tap("Claw");
    const Vec3 push = At<RigidBody>("Toy")->GetVelocity();
    // The toy stands ahead and to the right, so the smaller of the two parts shows that it is
    // pushed both outward and forward.
    EXPECT_GT(std::min(push.x, push.z), 2);
    // A claw breaks the vase in spite of a threshold of 1000.
    EXPECT_FALSE(vase->Object().IsActive());
    EXPECT_TRUE(piece->IsActive());
    const bool wasRight = ObjectAt("Paws/RightRig/Right")->IsActive();

    // Lets the first stroke finish, so that the next tap counts as a new one.
    RunSeconds(0.6f);
    vase->OnRestore.Raise();
    EXPECT_LT(distance(vase->GetPosition(), Vec3(-0.7f, 0.25f, 1.9f)), 0.01f);
    EXPECT_FALSE(piece->IsActive());
    // Pieces return to their exact place under the vase, ready for the next break; the count of 2
    // below shows that a restored vase breaks again.
    EXPECT_EQ(piece->GetLocalPosition(), pieceAtRest);
    player.Tap("Claw");
    EXPECT_EQ(breaks, 2);
    // Strokes alternate between the paws, so the right one shows on just one of the two.
    EXPECT_NE(ObjectAt("Paws/RightRig/Right")->IsActive(), wasRight);
}

TEST_F(InteractTest, ACopyOfABrokenVaseBreaksWithOneBodyToEachPiece) {
    Load(R"(
- {name: Vase, model: props/vase, at: [-0.7, 0, 1.9], RigidBody: {}, BoxCollider: {},
   Breakable: {forceThreshhold: 1000, pieces: Pieces}, children: [{name: Pieces, model: props/vase_pieces}]}
)");
    const auto vase = At<Breakable>("Vase");
    // Breaking and restoring before the copy is made lets the copy inherit whatever a break leaves
    // on the pieces.
    vase->Break(vase->GetPosition(), 1);
    vase->Restore();
    const Ref<Breakable> copy = Spawn(vase, {.position = Vec3(0.7f, 0, 1.9f)});
    // The pieces are hidden until the break, so the search has to include hidden objects.
    const auto pieces = copy->Object().FindChild("Pieces")->FindAllInChildren<MeshRenderer>(Search::IncludeHidden);
    ASSERT_FALSE(pieces.empty());
    copy->Break(copy->GetPosition(), 1);
    RunSeconds(0.3f);
    for (const Ref<MeshRenderer>& piece : pieces) {
        // The copy must reuse bodies and colliders that its pieces already have; adding more would
        // give a piece two.
        EXPECT_EQ(piece->Object().FindAll<RigidBody>().size(), 1) << piece->Object().name;
        EXPECT_EQ(piece->Object().FindAll<Collider>().size(), 1) << piece->Object().name;
        EXPECT_FALSE(piece->Object().Find<RigidBody>()->IsKinematic());
    }
}

TEST_F(InteractTest, ABottleCountsOnlyWhenItReachesTheBaby) {
    Load(Cube("Bottle", "[0, 1.2, 3]", "EffectThrowableObject: {typeEffectThrow: BOTTLE_MILK, isDisposable: true}") +
         Wall("Adult", 3.5f, "tag: Human, EffectReceiver: {}"));
    // The floor plays the baby: the bottle hits the adult wall first and then drops onto it.
    ObjectAt("Floor")->tag = "Baby";
    std::vector<std::string> fed;
    for (const auto& receiver : {At<EffectReceiver>("Adult"), ObjectAt("Floor")->Add<EffectReceiver>()}) {
        // The receiver is captured by value because the loop variable is gone when the event
        // fires; the list is captured by reference to collect the names.
        receiver->onEffectReceived.Add(receiver, [&fed, receiver] { fed.push_back(receiver->Object().name); });
    }
    const auto bottle = At<EffectThrowableObject>("Bottle");
    manager->fpsAnimHandler->animThrowTime = 0.16f;
    player.Tap("Grab");
    player.Tap("Throw");
    RunSeconds(2);
    // The log proves that the bottle did touch the adult, so the adult's absence from the list is
    // not merely a miss.
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Bottle touched Adult")));
    EXPECT_THAT(fed, testing::ElementsAre("Floor"));
    EXPECT_TRUE(bottle->isActivated && !bottle->Object().IsActive());
}

TEST_F(InteractTest, FieldModeOffersWhatIsInSightAndKeepsItsOrder) {
    for (const char* shape : {"SPHERE, sphereScanRadius: 6", "BOX, boxScanSize: 6"}) {
        SCOPED_TRACE(shape);
        Restart();
        // New starts 30 units away, beyond the scan's reach of 6, and Hidden lies behind the wall,
        // so only Old can be offered at first.
        Load(Cube("Old", "[1.5, 1, 4]", "ThrowableObject: {}") + Cube("New", "[-1, 1, 30]", "ThrowableObject: {}") +
                 Cube("Hidden", "[0, 1, -2]", "ThrowableObject: {}") + Wall("Wall", -1),
             fmt::format("isOnFieldControl: true, scanPoint: /Eye, typeInteractScan: {}", shape));
        const auto offered = [this](const std::string& button) {
            const auto object = At<FieldInteractButton>("Screen/Buttons/" + button)->attachedInteractableObject;
            return object ? object->Object().name : "";
        };
        EXPECT_EQ(offered("Floating") + offered("Second"), "Old");
        ObjectAt("New")->SetPosition({-1, 1, 3});
        RunFrames(2);
        // New is now nearer, about 3.2 units against 4.3, but Old keeps the first button, so
        // buttons do not swap under the player's finger.
        EXPECT_EQ(offered("Floating") + offered("Second"), "OldNew");
        // Field mode offers things on their own buttons and leaves the Grab button out.
        EXPECT_FALSE(player.CanTouch("Grab"));

        player.Tap("Second");
        RunFrames(2);
        EXPECT_EQ(Held(), "New");
        // Once something is in the paw, the remaining offer is withdrawn and the throw takes over.
        EXPECT_EQ(offered("Floating"), "");
        EXPECT_TRUE(player.CanTouch("Throw"));
    }
}

}  // namespace
}  // namespace fennick
