/*
 * Checks how bodies float in a pool, how the points that carry the lift are made and merged, and
 * how a water box shifts with the player's role. The pool tests start with a crate and a raft in
 * the air, and several wait until the body reports that it is in the water. They then compare its
 * height or change of speed with what weight and lift predict, some of them after setting the lift
 * points by hand. The last test runs in a level instead, since the box moves on the level's start
 * event.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/rigid_body.h"
#include "game/data/roles/role.h"
#include "game/shell/level/level_manager.h"
#include "game/world/water/buoyancy.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

/// A pool whose surface is at y 4, and a crate and a raft of half the density of water. A cube of that density would
/// roll over to float on an edge, so the raft shows the draught.
constexpr char kPoolYaml[] = R"(
- {name: Pool, tag: Water, at: [0, 2, 0], BoxCollider: {size: [20, 4, 20], trigger: true}}
- {name: Crate, at: [0, 9, 0], RigidBody: {mass: 500}, BoxCollider: {size: 1}, Buoyancy: {}}
- {name: Raft, at: [5, 6, 5], RigidBody: {mass: 500}, BoxCollider: {size: [2, 0.5, 2]}, Buoyancy: {}}
)";

class Water : public PhysicsTest {
protected:
    Water() {
        LoadYaml(kFloorYaml + kPoolYaml);
        crate = At<Buoyancy>("Crate");
        body = At<RigidBody>("Crate");
    }

    // Follows the field, so a test that turns crate and body to the raft gets the raft's weight.
    float Weight() const { return body->GetMass() * std::abs(Physics::GetGravity().y); }

    Ref<Buoyancy> crate;
    Ref<RigidBody> body;
};

TEST_F(Water, AUnitCrateIsCutIntoEightPointsThatTogetherLiftTwiceItsWeight) {
    ASSERT_TRUE(RunUntil([&] { return crate->inWater; }, 3));
    EXPECT_EQ(crate->surfaceHeight, 4);
    // Two points along each axis of a cube of side 1, so each stands for a cell of side 0.5 and
    // half height 0.25.
    EXPECT_THAT(crate->voxels, SizeIs(8));
    EXPECT_FLOAT_EQ(crate->voxelHalfHeight, 0.25f);
    // The crate weighs half as much as the water it displaces, so the eight pushes add up to two
    // weights.
    EXPECT_FLOAT_EQ(crate->localArchimedesForce.y * 8, 2 * Weight());

    // Deep under, from rest, the net push is one weight upwards: it rises with the acceleration of gravity.
    body->Object().SetPosition({0, 1, 0});
    body->SetVelocity(kZero);
    // The first frame only sets the crate moving. The change over the second, divided by one
    // physics step, is the acceleration, which holds as long as a frame makes one step.
    RunFrames();
    const float step = Time::GetPhysicsStep();
    const float rise = body->GetVelocity().y;
    RunFrames();
    EXPECT_NEAR((body->GetVelocity().y - rise) / step, std::abs(Physics::GetGravity().y), 1.5f);
}

TEST_F(Water, AFloatingRaftSettlesHalfUnderAndFallsOnceTheWaterIsGone) {
    crate = At<Buoyancy>("Raft");
    body = At<RigidBody>("Raft");
    ASSERT_TRUE(RunUntil([&] { return crate->inWater; }, 3));
    // A long wait, so that the bobbing has died down. At half the density of water the raft's
    // middle should then lie level with the surface at 4.
    RunSeconds(40);
    EXPECT_NEAR(body->GetPosition().y, 4, 0.06f) << "half of it under the surface";
    EXPECT_LT(length(body->GetVelocity()), 0.1f);

    // The pool reaches 10 to each side of its centre, so a shift of 50 takes it clear of the raft
    // at z 5. From there the raft falls freely, gaining gravity times 0.2 in 0.2 s.
    ObjectAt("Pool")->SetPosition({0, 2, 50});
    RunFrames(3);
    EXPECT_FALSE(crate->inWater);
    const float speed = body->GetVelocity().y;
    RunSeconds(0.2f);
    EXPECT_NEAR(body->GetVelocity().y - speed, Physics::GetGravity().y * 0.2f, 0.5f);
}

TEST(WeldPoints, MergesTheClosestPairsFirstInIndexOrder) {
    std::vector<Vec3> corners;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (int z = 0; z < 2; ++z) corners.emplace_back(x, y, z);
        }
    }
    // All edges of the cube are equally long, so index order decides. The last loop runs over z,
    // which puts neighbours along z next to each other, and each such pair becomes its midpoint at
    // z 0.5.
    WeldPoints(corners, 4);
    EXPECT_THAT(corners, UnorderedElementsAre(Vec3(0, 0, 0.5f), Vec3(0, 1, 0.5f), Vec3(1, 0, 0.5f), Vec3(1, 1, 0.5f)));

    std::vector<Vec3> pair{kZero, kUp};
    WeldPoints(pair, 1);
    EXPECT_THAT(pair, SizeIs(2)) << "never fewer than two";
}

TEST_F(Water, ACellCentredOnTheSurfaceGetsTheRootOfHalfAPointsPush) {
    ASSERT_TRUE(RunUntil([&] { return crate->inWater; }, 3));
    int steps = 0;
    Watch("Crate").onStep = [&] { ++steps; };
    // One point in the middle with a push of 100 and no gravity leaves a single force to measure.
    // The half height of 0.25 from the original cut stays in use.
    crate->voxels = {kZero};
    crate->localArchimedesForce = kUp * 100.f;
    body->SetUseGravity(false);
    const auto pushAt = [&](float height) {
        body->Object().SetPosition({0, height, 0});
        body->Object().SetRotation(kNoRotation);
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
        steps = 0;
        RunFrames(5);
        // Speed times mass over the time elapsed gives the mean force. The time comes from the
        // counted physics steps, since five frames need not make five.
        return body->GetVelocity().y * body->GetMass() / (static_cast<float>(steps) * Time::GetPhysicsStep());
    };
    // With its centre on the surface half the cell is under, which gives 100 * sqrt(0.5), about
    // 70.7. At 3 the whole cell is under and the push is full; at 4.25 its underside just touches
    // the surface and there is none.
    EXPECT_NEAR(pushAt(4), 100 * std::sqrt(0.5f), 2);
    EXPECT_NEAR(pushAt(3), 100, 2) << "wholly under";
    EXPECT_NEAR(pushAt(4.25f), 0, 1e-3f) << "one half height above the surface";
}

TEST_F(Water, ASliceThatFindsNoInsideFallsBackToTheMiddleInTheBodysOwnSpace) {
    LoadYaml(R"(
- {name: Sheet, at: [30, 1, 30], RigidBody: {kinematic: true}, model: decor/rug, MeshCollider: {},
   Buoyancy: {isConcave: true, initOnStart: true}}
- {name: Bare, at: [-30, 1, 30], RigidBody: {}, Buoyancy: {initOnStart: true}}
)");
    RunFrames(3);
    const Buoyancy& sheet = *At<Buoyancy>("Sheet");
    ASSERT_THAT(sheet.voxels, SizeIs(1));
    // The sheet stands at 30, 30 on the ground plane, so a point left in world space would be
    // about 42 from zero instead of under 1.
    EXPECT_LT(length(Flat(sheet.voxels[0])), 1) << "near the sheet's own origin, not at the world's point";
    EXPECT_EQ(CountLogged("Non-Concave Buoyant object requires a mesh collider"), 1);
    EXPECT_THAT(At<Buoyancy>("Bare")->voxels, SizeIs(0));
}

TEST_F(Water, AConcaveBodyWithoutItsMeshIsCutByItsBoundsAndAColliderWithoutABodyIsLeftUncut) {
    LoadYaml(R"(
- {name: Lump, at: [30, 1, -30], RigidBody: {kinematic: true}, BoxCollider: {size: 1},
   Buoyancy: {isConcave: true, initOnStart: true}}
- {name: Loose, at: [-30, 1, -30], BoxCollider: {size: 1}, Buoyancy: {initOnStart: true}}
)");
    RunFrames(3);
    EXPECT_EQ(CountLogged("Concave Buoyant object requires a mesh collider"), 1);
    // Without a mesh the cut falls back to the bounds, which for a cube of side 1 gives the same 8
    // points as the crate. Loose has a collider but no rigid body and gets none.
    EXPECT_THAT(At<Buoyancy>("Lump")->voxels, SizeIs(8));
    EXPECT_THAT(At<Buoyancy>("Loose")->voxels, SizeIs(0));
}

using WaterVolumes = WorldTest;

// The hiders swim in a box that sits nearer than the seekers' one, from the start of each level.
TEST_F(WaterVolumes, TheBoxSitsFurtherInForTheSeekersFromTheLevelsStart) {
    StartInYard(kFirstHiderRound);
    LoadYaml(
        "- {name: Pond, at: [300, 0, 20], BoxCollider: {size: [6, 2, 12], trigger: true}, WaterCollider: {m_collider: "
        ".}}");
    RunFrames();
    const Ref<BoxCollider> box = At<BoxCollider>("Pond");
    EXPECT_EQ(box->GetCenter(), kZero) << "untouched until a level starts";
    // Daddy stands between two hiders to show that the offset is set and not added: the last role
    // must read -1.9 again, where adding up would give -7.3.
    for (const auto& [role, z] : {std::pair{Role::Cat, -1.9f}, {Role::Daddy, -3.5f}, {Role::Baby, -1.9f}}) {
        // The role has to be in place before the event, because the box picks its offset when the
        // level starts.
        LevelManager::Instance->playerRole = role;
        Events().EmitStartLevelEvent();
        EXPECT_EQ(box->GetCenter(), Vec3(0, 0, z)) << static_cast<int>(role);
    }
}

}  // namespace
}  // namespace fennick
