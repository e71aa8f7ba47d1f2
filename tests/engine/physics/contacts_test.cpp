/*
 * Checks which contact hooks are called, in what order and for which collider, by reading the
 * lists that ContactProbe components keep. Each test loads a scene, watches some of its objects,
 * runs physics and compares whole lists, so a repeated or unwanted event fails as surely as a lost
 * one. Where a test goes on to another stage, it may empty the list first so that the later events
 * stand alone.
 */
#include "engine/physics/physics_test.h"

namespace fennick {
namespace {

using Contacts = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Contacts, ACollisionBeginsOnceStaysThroughSleepAndEnds) {
    LoadYaml(kFloorYaml + R"(
- {name: Vase, at: [3, 3, 0], RigidBody: {}, children: [{name: Foot, BoxCollider: {}}]}
)");
    ContactProbe& vase = Watch("Vase");
    ContactProbe& foot = Watch("Vase/Foot");
    ContactProbe& floor = Watch("Floor");
    // Disabling the probe does not silence it: the floor is still expected to hear the hit.
    floor.SetEnabled(false);
    RunSeconds(2);
    EXPECT_THAT(vase.heard, ElementsAre("hit Floor"));
    EXPECT_THAT(foot.heard, ElementsAre("hit Floor"));
    EXPECT_THAT(floor.heard, ElementsAre("hit Foot"));
    // The velocity is the other side's as seen from the listener. The vase falls and the floor
    // rests, so for the vase it points up. The normal likewise points towards the listener.
    EXPECT_THAT(vase.lastCollision.relativeVelocity, IsAbout(kUp * 10.f, 0.5f));
    EXPECT_THAT(vase.lastCollision.normal, IsAbout(kUp, 0.01f));
    EXPECT_THAT(floor.lastCollision.normal, IsAbout(kDown, 0.01f));
    EXPECT_THAT(vase.lastCollision.point, IsAbout(Vec3(3, 0, 0), 0.75f));
    // The collider belongs to Foot, as the list shows, but the collision's own object is the one
    // that carries the body.
    EXPECT_EQ(floor.lastCollision.Object().name, "Vase");

    RigidBody& body = *vase.Find<RigidBody>();
    ASSERT_TRUE(body.IsSleeping());
    vase.stays = 0;
    RunSeconds(1);
    // Stays go on for a sleeping body, once for each of the 50 physics steps in a second.
    EXPECT_NEAR(vase.stays, 50, 1);

    // None of these parts the two.
    foot.Find<Collider>()->SetTrigger(true);
    EXPECT_TRUE(Physics::CastRay({{3, 5, 0}, kDown}));
    foot.Find<Collider>()->SetTrigger(false);
    foot.Object().SetLayer(Layers::Named("InteractableObject"));
    body.SetKinematic(true);
    RunFrames(5);
    body.SetKinematic(false);
    body.SetVelocity(kRight * 5.f);
    RunSeconds(1);
    EXPECT_THAT(vase.heard, ElementsAre("hit Floor"));

    body.SetVelocity(kUp * 5.f);
    RunFrames(5);
    EXPECT_THAT(vase.heard, ElementsAre("hit Floor", "left Floor"));
}

TEST_F(Contacts, TriggersNoticeWhateverMovesButNotTheScenery) {
    LoadYaml(kFloorYaml + R"(
- {name: Zone, BoxCollider: {size: 4, trigger: true}}
- {name: Walker, at: [9, 1, 0], RigidBody: {kinematic: true}, CapsuleCollider: {}}
- {name: Hand, at: [9, 1, 9], children: [{name: Held, SphereCollider: {trigger: true}}]}
- {name: Resting, at: [-9, 0.5, 0], RigidBody: {}, BoxCollider: {}}
)");
    ContactProbe& zone = Watch("Zone");
    RunSeconds(1);
    // The zone reaches down to y -2 and so cuts into the floor, which must not be reported.
    EXPECT_THAT(zone.heard, IsEmpty());
    ObjectAt("Walker")->SetPosition(kUp);
    ObjectAt("Hand")->SetPosition(kUp);
    RunFrames(2);
    EXPECT_THAT(std::exchange(zone.heard, {}), ElementsAre("in Walker", "in Held"));

    ASSERT_TRUE(At<RigidBody>("Resting")->IsSleeping());
    // Here the trigger moves and the body sleeps, and the zone must notice it all the same.
    zone.Object().SetPosition({-9, 2.5f, 0});
    RunFrames(2);
    EXPECT_THAT(std::exchange(zone.heard, {}), ElementsAre("out Walker", "out Held", "in Resting"));

    zone.SetActive(false);
    zone.SetActive(true);
    RunFrames(2);
    // Switching the zone off and on makes it report what is inside again, with no "out" before it.
    EXPECT_THAT(zone.heard, ElementsAre("in Resting"));
}

TEST_F(Contacts, AThingLetGoInsideATriggerComesIntoIt) {
    LoadYaml(R"(
- {name: Zone, BoxCollider: {size: 4, trigger: true}}
- {name: Ball, layer: FPS, RigidBody: {kinematic: true}, SphereCollider: {radius: 0.3, trigger: true}}
)");
    ContactProbe& zone = Watch("Zone");
    RunFrames(5);
    // The ball is inside the zone from the start, but as a kinematic trigger on the FPS layer it
    // goes unnoticed until it is let go.
    EXPECT_THAT(zone.heard, IsEmpty());
    SceneObject& ball = *ObjectAt("Ball");
    ball.SetLayer(Layers::Named("InteractableObject"));
    ball.Find<Collider>()->SetTrigger(false);
    ball.Find<RigidBody>()->SetKinematic(false);
    RunFrames(2);
    EXPECT_THAT(zone.heard, ElementsAre("in Ball"));
}

TEST_F(Contacts, EachColliderOfABodyKeepsItsLayerAndItsTriggerSwitch) {
    LoadYaml(R"(
- {name: Cat, layer: Player, BoxCollider: {size: [9, 1, 9]}}
- name: Toy
  at: [0, 4, 0]
  RigidBody: {}
  BoxCollider: {}
  children:
    - {name: Aura, at: [0, -1, 0], SphereCollider: {trigger: true}}
    - {name: Ghost, at: [0, -1, 0], layer: IgnorePlayerCollider, BoxCollider: {}}
)");
    ContactProbe& cat = Watch("Cat");
    RunSeconds(2);
    // Aura and Ghost both hang 1 below the toy. Aura touches the cat first, and Ghost's layer
    // keeps it from being heard.
    EXPECT_THAT(cat.heard, ElementsAre("in Aura", "hit Toy"));
    // The cat's top is at 0.5 and the toy's half height is 0.5. Had Ghost collided, the toy would
    // have stopped at 2.
    EXPECT_NEAR(ObjectAt("Toy")->GetPosition().y, 1, 0.02);
    At<RigidBody>("Toy")->SetDetectCollisions(false);
    RunSeconds(0.5f);
    EXPECT_LT(ObjectAt("Toy")->GetPosition().y, -1);
}

TEST_F(Contacts, HooksMayHideDestroyAndFail) {
    LoadYaml(R"(
- {name: Coin, SphereCollider: {trigger: true}}
- {name: First, RigidBody: {kinematic: true}, SphereCollider: {}}
- {name: Second, RigidBody: {kinematic: true}, SphereCollider: {}}
- {name: Mine, at: [9, 0, 0], SphereCollider: {trigger: true}}
- {name: Victim, at: [9, 0, 0], RigidBody: {}, SphereCollider: {}}
)");
    ContactProbe& coin = Watch("Coin");
    coin.onBegin = [&] {
        // First still hears of the coin that hides itself here, but Second, which comes after,
        // must not.
        coin.SetActive(false);
        throw Error("dropped");
    };
    ContactProbe& first = Watch("First");
    ContactProbe& second = Watch("Second");
    Watch("Mine").onBegin = [&] { ObjectAt("Victim")->DestroyNow(); };
    // Watch adds another probe on each call, so Mine has two. The first destroys the victim, and
    // the second must then not be told of it.
    Watch("Mine").onBegin = [] { FAIL() << "told of a collider that is gone"; };
    EXPECT_THAT(CollectFaults([&] { RunFrames(5); }), ElementsAre(testing::HasSubstr("dropped")));
    EXPECT_THAT(first.heard, ElementsAre("in Coin"));
    EXPECT_THAT(second.heard, IsEmpty());
    // Of the five colliders, the hidden coin and the destroyed victim are gone.
    EXPECT_EQ(Physics::GetColliders().size(), 3u);
}

}  // namespace
}  // namespace fennick
