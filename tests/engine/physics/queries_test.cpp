/*
 * Puts rays, lines, box sweeps and overlap tests to colliders of each shape and compares the
 * answers with plain geometry. Scenes come from YAML, and many checks move or switch a collider
 * and query it straight away, without running a frame. The last test compares two colliders made
 * from the same mesh, one of them from geometry built on another thread, by casting the same rays
 * at both and then dropping a ball on each.
 */
#include <thread>

#include "engine/model/model.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_test.h"

namespace fennick {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, EveryShapeAnswersWhereItStandsNow) {
    // Sizes and scales are chosen so that each shape reaches 1 from its centre along each axis,
    // and the loop below can expect the same numbers of all five. The box, for one, is 1 high with
    // a scale of 2, and the tiles at 2 and -2 are halved.
    LoadYaml(R"(
- {name: Box, turn: 90, scale: [1, 2, 1], BoxCollider: {size: [2, 1, 2]}}
- {name: Sphere, scale: 2, SphereCollider: {}}
- {name: Capsule, turn: 45, CapsuleCollider: {radius: 1, height: 2}}
- {name: Hull, scale: 0.5, MeshCollider: {convex: true}, children: &cube [
    {model: home/floor_tiles, at: [0, 2, 0]}, {model: home/floor_tiles, at: [0, -2, 0], turn: [180, 0, 0]}]}
- {name: Mesh, scale: 0.5, MeshCollider: {}, children: *cube}
)");
    RunFrames();
    Vec3 at = kZero;
    for (const char* name : {"Box", "Sphere", "Capsule", "Hull", "Mesh"}) {
        SCOPED_TRACE(name);
        Collider& collider = *At<Collider>(name);
        // The collider is moved 10 further along and queried with no frame in between, so the
        // queries must follow the object's present place.
        collider.Object().SetPosition(at += kRight * 10.f);

        // The direction is 3 long on purpose. The distance must still come out in world units:
        // from 5 above the centre to the top at 1 is 4.
        const auto hit = Physics::CastRay({at + kUp * 5.f, kDown * 3.f});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_NEAR(hit->distance, 4, 0.015);
        EXPECT_THAT(hit->point, IsAbout(at + kUp, 0.015f));
        EXPECT_THAT(hit->normal, IsAbout(kUp, 0.02f));
        EXPECT_FALSE(Physics::CastRay({at + kUp * 5.f, kDown}, 3.98f));
        EXPECT_FALSE(Physics::CastLine(at + kUp * 0.9f, at + kDown * 5.f)) << "from inside";
        EXPECT_TRUE(collider.CastRay({at + kUp * 1000.f, kDown}, 1000));

        EXPECT_THAT(collider.GetBounds().min, IsAbout(at - kOne, 0.02f));
        EXPECT_THAT(collider.GetBounds().max, IsAbout(at + kOne, 0.02f));
        EXPECT_THAT(collider.ClosestPoint(at + kUp * 3.f), IsAbout(at + kUp, 0.02f));

        std::array<Ref<Collider>, 2> found;
        // The sphere's centre is 1 above the shape's top, so a radius of 1.05 touches it and 0.95
        // does not.
        EXPECT_EQ(Physics::OverlapSphere(at + kUp * 2.f, 1.05f, found), 1);
        EXPECT_EQ(Physics::OverlapSphere(at + kUp * 2.f, 0.95f, found), 0);
        // Turned by 45 degrees, the box reaches down 0.8 * 1.41 = 1.13 and touches the top 1 below
        // its centre. Unturned it reaches 0.8 and misses.
        EXPECT_EQ(Physics::OverlapBox(at + kUp * 2.f, Vec3(0.8f), Euler(45, 0, 0), found), 1);
        EXPECT_EQ(Physics::OverlapBox(at + kUp * 2.f, Vec3(0.8f), kNoRotation, found), 0);

        std::vector<Vec3> corners;
        collider.AppendTriangles(corners);
        // A cube has 12 triangles, which makes 36 corners, and the rounder shapes have no fewer.
        ASSERT_GE(corners.size(), 36u);
        for (size_t i = 0; i < corners.size(); i += 3) {
            // The winding must make each triangle face away from the centre.
            ASSERT_GE(dot(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), corners[i] - at), -1e-4);
            // This allows from 0.99 to 1.75: a sphere's points lie at 1 and a cube's corners at
            // 1.73.
            ASSERT_NEAR(distance(corners[i], at), 1.37, 0.38);
        }
    }
}

TEST_F(Queries, MasksTriggersAndBuffersChooseWhatIsFound) {
    LoadYaml(R"(
- {name: Far, at: [0, 0, 8], layer: Wall, BoxCollider: {}}
- {name: Unseen, at: [0, 0, 2], layer: IgnoreRays, BoxCollider: {}}
- {name: Zone, at: [0, 0, 4], BoxCollider: {trigger: true}}
- {name: Near, at: [0, 0, 6], BoxCollider: {}}
)");
    const auto first = [](QueryFilter filter) { return Physics::CastRay({}, 20, filter).value().Object().name; };
    // The default filter passes over the IgnoreRays layer but does count triggers.
    EXPECT_EQ(first({}), "Zone");
    EXPECT_EQ(first({LayerMask::All()}), "Unseen");
    EXPECT_EQ(first({.triggers = Triggers::Ignore}), "Near");
    EXPECT_EQ(first({LayerMask::Of({"Wall"})}), "Far");

    std::array<RayHit, 2> hits;
    // Three colliders lie along the ray, and the two slots go to the nearest ones, in order.
    ASSERT_EQ(Physics::CastRay({}, 20, hits), 2);
    EXPECT_EQ(hits[1].Object().name, "Near");
    std::array<Ref<Collider>, 1> found;
    // The sphere covers the whole row, but the single slot must go to the box at its centre.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 6.5f}, 9, found), 1);
    EXPECT_EQ(found[0]->Object().name, "Near");

    ObjectAt("Zone")->SetLayer(Layers::Named("Wall"));
    EXPECT_EQ(first({LayerMask::Of({"Wall"})}), "Zone");
    At<Collider>("Zone")->SetEnabled(false);
    EXPECT_EQ(first({}), "Near");
}

TEST_F(Queries, ABoxSweptDownFindsTheGroundUnderfootAndNotTheWall) {
    LoadYaml(kFloorYaml + R"(
- {name: Wall, at: [1, 2, 0], BoxCollider: {size: [1, 4, 4]}}
- {name: Slope, at: [20, 9, 0], turn: [-70, 0, 0], BoxCollider: {size: [9, 1, 9], center: [0, -0.5, 0]}}
)");
    std::array<RayHit, 5> hits;
    const auto sweep = [&](Vec3 center, float yaw) {
        return Physics::CastBox({center, kDown}, Vec3(0.5f), Euler(0, yaw, 0), 0.5f, hits);
    };
    // The gap is the space under the box, and a negative one starts it sunk into the floor, where
    // the distance is 0. The wall's face at x 0.5 touches the box's side, and at a yaw of 30 the
    // box cuts into it, yet just the floor may be found.
    for (const float gap : {-0.2f, -0.01f, 0.f, 0.3f}) {
        for (const float yaw : {0.f, 30.f}) {
            ASSERT_EQ(sweep({0, 0.5f + gap, 0}, yaw), 1) << gap << " " << yaw;
            EXPECT_EQ(hits[0].Object().name, "Floor");
            EXPECT_THAT(hits[0].normal, IsAbout(kUp, 0.01f));
            EXPECT_NEAR(hits[0].distance, std::max(gap, 0.f), 0.005);
        }
    }
    // The box's underside is at 0.55, beyond the sweep's reach of 0.5.
    EXPECT_EQ(sweep({0, 1.05f, 0}, 30), 0);
    for (const float z : {-0.5f, -0.8f}) {
        ASSERT_EQ(sweep({20, 9, z}, 0), 1);
        EXPECT_NEAR(Angle(hits[0].normal, kUp), 70, 0.3);
    }
}

TEST_F(Queries, ABoxWithoutASizeFitsItsOwnModelOnly) {
    LoadYaml(R"(
- {name: Lamp, model: furniture/floor_lamp, at: [5, 0, 0], BoxCollider: {}, children: [{model: home/floor_tiles}]}
- {name: Hidden, model: home/floor_tiles, active: false, scale: 2, BoxCollider: {}}
)");
    // The child's floor tile is wider than this and must not count towards the lamp's size.
    EXPECT_THAT(At<BoxCollider>("Lamp")->GetSize(), IsAbout(Vec3(1.8f, 4.75f, 1.75f), 0.1f));
    EXPECT_NEAR(At<Collider>("Lamp")->GetBounds().min.y, 0, 0.01);
    // The bounds are available, with the scale applied, even though the object is inactive.
    EXPECT_THAT(At<Collider>("Hidden")->GetBounds().max, IsAbout(Vec3(4, 0, 4), 0.01f));
}

/// A bumpy patch of ground, 4 units square, of many small triangles, as a terrain's chunk is.
MeshPart BumpyGround() {
    constexpr int kSide = 16;
    MeshPart part;
    for (int z = 0; z <= kSide; ++z) {
        for (int x = 0; x <= kSide; ++x) {
            const float u = 4.f * x / kSide - 2, v = 4.f * z / kSide - 2;
            part.positions.emplace_back(u, 0.3f * std::sin(2 * u) * std::cos(3 * v), v);
        }
    }
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            // Vertices lie in rows of 17, so the cell at x 3, z 2 starts at 2 * 17 + 3 = 37.
            const auto corner = static_cast<std::uint32_t>(z * (kSide + 1) + x);
            const std::uint32_t row = kSide + 1;
            // Going along z before x makes the triangles face up, towards the rays cast from
            // above.
            part.indices.insert(part.indices.end(), {corner, corner + row, corner + 1});
            part.indices.insert(part.indices.end(), {corner + 1, corner + row, corner + row + 1});
        }
    }
    return part;
}

TEST_F(Queries, TrianglesBuiltOnAnotherThreadCollideAsTheMeshDoes) {
    // Rays off the triangles' edges, where either side may answer. One copy of the ground takes its mesh on this
    // thread, the other its triangles built on a thread of their own; both are scaled, which the tree built beforehand
    // must follow as the one built here does.
    LoadYaml(R"(
- {name: Here, at: [-10, 0, 0], scale: [2, 1, 2], MeshCollider: {}}
- {name: There, at: [10, 0, 0], scale: [2, 1, 2], MeshCollider: {}}
)");
    Mesh mesh;
    mesh.parts.push_back(BumpyGround());
    At<MeshCollider>("Here")->SetMesh(mesh);
    std::shared_ptr<MeshGeometry> built;
    // The join makes sure that the geometry is finished before this thread reads it.
    std::jthread([&] { built = MeshCollider::BuildGeometry(mesh.parts[0]); }).join();
    At<MeshCollider>("There")->SetGeometry(built);
    RunFrames();

    int hits = 0;
    for (float z = -3.93f; z < 4; z += 0.37f) {
        for (float x = -3.95f; x < 4; x += 0.41f) {
            const auto here = Physics::CastRay({{x - 10, 5, z}, kDown}, 10);
            const auto there = Physics::CastRay({{x + 10, 5, z}, kDown}, 10);
            ASSERT_EQ(here.has_value(), there.has_value()) << x << " " << z;
            // Both rays missed, as the check above has shown that they agree.
            if (!here) continue;
            ++hits;
            EXPECT_EQ(here->collider.Get(), At<Collider>("Here").Get());
            EXPECT_EQ(there->collider.Get(), At<Collider>("There").Get());
            EXPECT_FLOAT_EQ(here->distance, there->distance) << x << " " << z;
            EXPECT_THAT(there->normal, IsAbout(here->normal, 1e-5f)) << x << " " << z;
        }
    }
    // There are 440 rays. Without this count the test would pass even if all of them missed.
    EXPECT_GT(hits, 300) << "the rays cover the ground";

    // A ball dropped on each comes to rest at the same place on the bumps.
    LoadYaml(R"(
- {name: Ball, at: [10.3, 3, 0.4], RigidBody: {}, SphereCollider: {radius: 0.3}}
- {name: Twin, at: [-9.7, 3, 0.4], RigidBody: {}, SphereCollider: {radius: 0.3}}
)");
    RunSeconds(3);
    EXPECT_THAT(ObjectAt("Ball")->GetPosition() - Vec3(20, 0, 0), IsAbout(ObjectAt("Twin")->GetPosition(), 1e-3f));
    EXPECT_LT(ObjectAt("Ball")->GetPosition().y, 1);
}

}  // namespace
}  // namespace fennick
