/*
 * Checks the behaviour of rigid bodies, colliders and joints in small simulated scenes. A test
 * loads objects from YAML, finds them by name, applies forces, velocities or changes to the scene,
 * lets time run and compares the outcome with numbers worked out by hand. Walkers are steered
 * through a ContactProbe: its onStep hook sets their velocity in physics steps, while onFrame
 * turns or moves the object between frames.
 */
#include "engine/physics/physics_test.h"
#include "engine/scene/spawn.h"

namespace fennick {
namespace {

using Bodies = PhysicsTest;

const std::string kCatYaml = R"(
- name: Cat
  RigidBody: {walker: true}
  CapsuleCollider: {radius: 0.4, height: 1.3, center: [0, 0.65, 0]}
)";

/// Sets the body's level velocity in every step, as the player's controls do.
void Drive(ContactProbe& probe, Vec3 velocity) {
    // The vertical speed is read back and kept, so gravity and jumps still act; a plain
    // SetVelocity would wipe them out in the next step. The velocity given must be level, or its y
    // would be added again in every step.
    probe.onStep = [body = probe.Find<RigidBody>(), velocity] {
        body->SetVelocity(velocity + kUp * body->GetVelocity().y);
    };
}

TEST_F(Bodies, EveryShapeFallsRestsAndSleepsUntilItsSupportGoes) {
    // The table's top lies at 1 + 2 / 2 = 2. The box, sphere and capsule colliders are raised so
    // that an object's position is its underside, which is why all of them must rest at 2.
    LoadYaml(kFloorYaml + R"(
- {name: Table, at: [0, 1, 0], BoxCollider: {size: [40, 2, 10]}}
- {name: Box, at: [0, 4, 0], RigidBody: {}, BoxCollider: {center: [0, 0.5, 0]}}
- {name: OnTop, at: [0, 6, 0], RigidBody: {}, BoxCollider: {center: [0, 0.5, 0]}}
- {name: Ball, at: [3, 4, 0], scale: 2, RigidBody: {}, SphereCollider: {center: [0, 0.5, 0]}}
- {name: Log, at: [6, 4, 0], RigidBody: {}, CapsuleCollider: {axis: [0, 0, 1], center: [0, 0.5, 0]}}
- {name: Lamp, at: [-6, 2.3, 0], model: furniture/floor_lamp, RigidBody: {}, MeshCollider: {}}
)");
    const std::vector<std::string> names{"Box", "Ball", "Log", "Lamp"};
    RunSeconds(4);
    for (const std::string& name : names) {
        EXPECT_NEAR(ObjectAt(name)->GetPosition().y, 2, 0.03) << name;
        EXPECT_TRUE(At<RigidBody>(name)->IsSleeping()) << name;
    }
    ObjectAt("Table")->SetActive(false);
    RunSeconds(2);
    for (const char* name : {"Box", "Ball", "Log"}) EXPECT_NEAR(ObjectAt(name)->GetPosition().y, 0, 0.03) << name;
    EXPECT_LT(ObjectAt("OnTop")->GetPosition().y, 1.03);
}

TEST_F(Bodies, ForcesActByTheirMode) {
    LoadYaml("- {name: Crate, RigidBody: {mass: 4, gravity: false}, BoxCollider: {}}");
    // Speeds after a push of 100 on a mass of 4. Force and Acceleration last for one physics step
    // of 0.02 s: 100 / 4 * 0.02 = 0.5 and 100 * 0.02 = 2. Impulse gives 100 / 4 = 25 and
    // VelocityChange 100 at once.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        const Ref<RigidBody> body = Spawn(At<RigidBody>("Crate"), {.position = kUp * speed * 10.f});
        body->AddForce(kRight * 100.f, mode);
        RunSeconds(0.2f);
        EXPECT_THAT(body->GetVelocity(), IsAbout(kRight * speed, 0.001f)) << ToString(mode);
        EXPECT_THAT(body->GetAngularVelocity(), IsAbout(kZero, 0.001f));
    }
    RigidBody& crate = *At<RigidBody>("Crate");
    // The push fades with the distance to the nearest face, here 2.5 - 0.5 = 2 of a radius of 4,
    // so half of 8 is left: an impulse of 4 on a mass of 4 gives a speed of 1.
    crate.AddExplosion(8, {0, 0, -2.5f}, 4, ForceMode::Impulse);
    EXPECT_THAT(crate.GetVelocity(), IsAbout(kForward, 0.01f));
    crate.AddForceAt(kRight, kUp, ForceMode::Impulse);
    EXPECT_LT(crate.GetAngularVelocity().z, -1);
    crate.SetKinematic(true);
    crate.AddForce(kUp, ForceMode::Impulse);
    crate.SetKinematic(false);
    EXPECT_EQ(crate.GetVelocity(), kZero);
}

TEST_F(Bodies, AWalkerCrossesSeamsAndSlidesAlongWallsAtFullSpeed) {
    // The walls' near face is at 2.65 - 0.25 = 2.4, so a walker of radius 0.4 slides along at x =
    // 2. Box floors end and mesh floors begin near z = 22, so the walk crosses seams of both kinds
    // and the change between them.
    LoadYaml(kCatYaml + R"(
- {model: home/floor_planks, BoxCollider: {}, repeat: {count: [2, 1, 6], step: [4, 0, 4]}}
- {model: home/floor_planks, at: [0, 0, 24], MeshCollider: {}, repeat: {count: [2, 1, 6], step: [4, 0, 4]}}
- {at: [2.65, 3.5, 0], BoxCollider: {size: [0.5, 7, 4]}, repeat: {count: 12, step: [0, 0, 4]}}
)");
    ContactProbe& cat = Watch("Cat");
    cat.onFrame = [&] { cat.Object().TurnBy({0, 3, 0}); };
    Drive(cat, {4, 0, 7.7f});
    RunSeconds(1);
    while (cat.GetPosition().z < 40 && Time::GetGameTime() < 8) {
        RunFrames();
        ASSERT_NEAR(cat.GetPosition().y, 0, 0.015) << "at z " << cat.GetPosition().z;
        ASSERT_THAT(Flat(cat.Find<RigidBody>()->GetVelocity()), IsAbout(kForward * 7.7f, 0.1f)) << cat.GetPosition().z;
    }
    EXPECT_NEAR(cat.GetPosition().x, 2, 0.02);

    // Pressing on the wall neither shortens a jump nor holds the walker up.
    Drive(cat, {8, 0, 0});
    // Without drag from the wall the jump reaches 9 * 0.45 = 4.05 less about 2 for gravity, near
    // its peak. Drive keeps the vertical speed, so this one push is enough.
    cat.Find<RigidBody>()->AddForce(kUp * 9.f, ForceMode::VelocityChange);
    RunSeconds(0.45f);
    EXPECT_NEAR(cat.GetPosition().y, 2, 0.15);
    RunSeconds(0.8f);
    EXPECT_NEAR(cat.GetPosition().y, 0, 0.02);
}

TEST_F(Bodies, AWalkerClimbsARampAndStandsStillOnIt) {
    LoadYaml(kFloorYaml + kCatYaml +
             "- {at: [0, 0, 2], turn: [-32, 0, 0], BoxCollider: {size: [4, 1, 30], center: [0, -0.5, 15]}}");
    ContactProbe& cat = Watch("Cat");
    Drive(cat, kForward * 6.f);
    RunSeconds(2);
    EXPECT_GT(cat.GetPosition().z, 11);
    Drive(cat, kZero);
    RunSeconds(1);
    const Vec3 stopped = cat.GetPosition();
    RunSeconds(2);
    EXPECT_THAT(cat.GetPosition(), IsAbout(stopped, 0.02f));
    // The ramp's surface starts at z = 2 and height 0. A round capsule end of radius 0.4 touches a
    // slope of 32 degrees beside its lowest point, which leaves the foot 0.4 / cos 32 - 0.4 = 0.07
    // above the surface, within the tolerance.
    EXPECT_NEAR(stopped.y, (stopped.z - 2) * std::tan(glm::radians(32.f)), 0.1);
}

TEST_F(Bodies, AWalkerThatIsTurnedEveryFrameIsStillDrawnSmoothly) {
    LoadYaml(kFloorYaml + kCatYaml);
    ContactProbe& cat = Watch("Cat");
    cat.onFrame = [&] { cat.Object().TurnBy({0, 1, 0}); };
    Drive(cat, kForward * 6.f);
    RunFrames(10);
    for (int frame = 0; frame < 20; ++frame) {
        // Column 3 of the draw matrix is the drawn position. It must advance evenly in every frame
        // although the body moves in physics steps and its object is turned in between.
        const float before = cat.Object().GetDrawMatrix()[3].z;
        RunFrames();
        ASSERT_NEAR(cat.Object().GetDrawMatrix()[3].z - before, 6 * Time::GetDelta(), 0.002);
    }
    EXPECT_NEAR(cat.Object().GetEuler().y, 30, 0.01);
}

TEST_F(Bodies, ThrownThingsDoNotPassThroughThinWalls) {
    LoadYaml(R"(
- {at: [0, 0, 5], BoxCollider: {size: [400, 400, 0.05]}}
- {at: [0, 0, -5], turn: [90, 0, 0], scale: 100, model: home/floor_tiles, MeshCollider: {}}
- {name: Pea, active: false, RigidBody: {}, SphereCollider: {radius: 0.05}}
- {name: Pencil, active: false, RigidBody: {}, BoxCollider: {size: [0.08, 0.08, 0.9]}}
- {name: Lamp, active: false, scale: 0.1, model: furniture/floor_lamp, RigidBody: {}, MeshCollider: {convex: true}}
)");
    std::vector<Ref<RigidBody>> thrown;
    for (const char* name : {"Pea", "Pencil", "Lamp"}) {
        for (int i = 0; i < 20; ++i) {
            // Bodies start 3 apart so that they don't meet, and the shifted z varies where in a
            // step they reach the wall. At 20 to 39 units per second a step of 0.02 s covers 0.4
            // to 0.78, far more than the wall's 0.05.
            const Vec3 start(thrown.size() * 3.f - 90, 0, i * 0.037f);
            thrown.push_back(Spawn(At<RigidBody>(name), {.position = start, .rotation = Euler(i * 17.f, i * 31.f, 0)}));
            thrown.back()->SetActive(true);
            thrown.back()->AddForce(kForward * (i % 2 ? -1.f : 1.f) * (20.f + i), ForceMode::VelocityChange);
        }
    }
    RunSeconds(1);
    for (const Ref<RigidBody>& body : thrown) EXPECT_LT(std::abs(body->GetPosition().z), 5.05) << body->GetDebugName();
}

TEST_F(Bodies, AMovingParentCarriesItsRiderExactlyAndAMovingColliderPushes) {
    LoadYaml(kFloorYaml + kCatYaml + R"(
- {name: Vacuum, BoxCollider: {size: [2, 0.4, 2], center: [0, 0.2, 0]}}
- {name: Crate, at: [4, 0.3, 0], RigidBody: {}, BoxCollider: {size: 0.6}}
)");
    ContactProbe& cat = Watch("Cat");
    cat.Object().SetPosition({-0.5f, 0.4f, 0});
    cat.Object().SetParent(ObjectAt("Vacuum"));
    Drive(cat, kZero);
    RunSeconds(1.5f);
    ContactProbe& vacuum = Watch("Vacuum");
    // Two seconds at 3 units per second take the front edge from x = 1 to 7, with the crate pushed
    // ahead of it, while the cat's local position must stay as it was.
    vacuum.onFrame = [&] { vacuum.Object().MoveBy(kRight * 3.f * Time::GetDelta()); };
    RunSeconds(2);
    EXPECT_THAT(cat.Object().GetLocalPosition(), IsAbout(Vec3(-0.5f, 0.4f, 0), 0.03f));
    EXPECT_GT(ObjectAt("Crate")->GetPosition().x, 7);
}

TEST_F(Bodies, ABodyBelowAnotherIsSimulatedByItself) {
    LoadYaml(kFloorYaml + R"(
- name: Tray
  at: [0, 0.5, 0]
  RigidBody: {}
  BoxCollider: {}
  children: [{name: Cup, at: [0, 0, 5], RigidBody: {}, BoxCollider: {}}]
)");
    RunSeconds(1);
    At<RigidBody>("Tray")->SetVelocity({10, 3, 0});
    RunSeconds(2);
    EXPECT_GT(ObjectAt("Tray")->GetPosition().x, 3);
    EXPECT_THAT(ObjectAt("Tray/Cup")->GetPosition(), IsAbout(Vec3(0, 0.5f, 5), 0.02f));
}

TEST_F(Bodies, AHingeSwingsToItsLimitAndNoFurther) {
    LoadYaml(R"(
- {name: Frame, at: [0, 6, 0], RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Flap, at: [0, 6, 1], RigidBody: {}, BoxCollider: {size: [1, 0.2, 2]},
   Joint: {connected: Frame, anchor: [0, 0, -1], bend: [0, 40]}}
)");
    // The sideways push tests the axes the hinge doesn't allow: the flap may only bend about x,
    // where its weight carries it to 40 degrees.
    At<RigidBody>("Flap")->AddForce(kRight * 2.f, ForceMode::Impulse);
    RunSeconds(3);
    EXPECT_LT(Angle(ObjectAt("Flap")->GetRotation(), Euler(40, 0, 0)), 1);
    EXPECT_THAT(ObjectAt("Flap")->PointToWorld(-kForward), IsAbout(kUp * 6.f, 0.02f));
}

TEST_F(Bodies, TheSameStartGivesTheSameHeap) {
    const auto pileUp = [&] {
        LoadYaml(kFloorYaml +
                 "- {name: Heap, children: [{at: [0, 1, 0], turn: [20, 30, 10], RigidBody: {}, BoxCollider: {},"
                 " repeat: {count: [3, 10, 3], step: 1.5}}]}");
        RunSeconds(2);
        std::vector<Vec3> positions;
        for (const Ref<SceneObject>& box : ObjectAt("Heap")->GetChildren()) positions.push_back(box->GetPosition());
        return positions;
    };
    const std::vector<Vec3> first = pileUp();
    Restart();
    // Compared exactly, box by box in child order, since a tolerance would let a simulation pass
    // that isn't repeatable.
    EXPECT_TRUE(pileUp() == first);
}

}  // namespace
}  // namespace fennick
