/*
 * Exercises the navigation mesh in two ways: through free queries for the nearest point, a path or
 * a ray, and through NavAgent components that walk it frame by frame. The NavMeshes tests build
 * small scenes from YAML, while the Walking tests share one scene whose two ground-floor rooms are
 * joined by a door, with stairs up to a gallery at height 7.5. An agent is usually given a
 * destination, frames are run until its remaining distance is used up, and its resting place is
 * then compared with a known point or a fresh query.
 */
#include "engine/navigation/navigation.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/schema.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using Navigation::CastRay;
using Navigation::FindNearestPoint;
using Navigation::FindPath;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kFloor = 0.03f;
constexpr Vec3 kFrontRoom{0, kFloor, -5};
constexpr Vec3 kBackRoom{0, kFloor, 5};
constexpr Vec3 kGallery{0, 7.5f, 16};

MATCHER_P2(IsNear, point, tolerance, fmt::format("is near ({}, {}, {})", point.x, point.y, point.z)) {
    *result_listener << fmt::format("at ({}, {}, {})", arg.x, arg.y, arg.z);
    return distance(arg, point) <= tolerance;
}

// The stairs climb 7.5 over the 12 units from x -2 to x 10, so x 4 lies at (4 + 2) * 7.5 / 12 =
// 3.75.
float StairHeightAt(float x) { return (x + 2) * 7.5f / 12; }

/// Asks for the mesh as early as game code can.
class EarlyAsker : public Component {
public:
    // Holds a point only if the mesh could already answer while OnCreate ran.
    std::optional<Vec3> found;

private:
    void OnCreate() override { found = FindNearestPoint(kUp, 2); }
};

CONTENT_TYPE(EarlyAsker);

class Walking : public GameTest {
public:
    Walking() { LoadScene("test/two_floors"); }

    Ref<NavAgent> AddAgent(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Walker");
        object->SetPosition(position);
        const Ref<NavAgent> agent = object->Add<NavAgent>();
        agent->speed = 8;
        return agent;
    }

    // True once less than 0.01 of the path is left, within the given seconds. A partial path also
    // comes to an end, so this does not prove that the goal was reached; callers check the
    // position too.
    [[nodiscard]] bool RunToTheEnd(const Ref<NavAgent>& agent, float seconds = 15) {
        return RunUntil([&] { return agent->GetRemainingDistance() < 0.01f; }, seconds);
    }
};

using NavMeshes = GameTest;

TEST_F(NavMeshes, AreReadyForCreationHooksAndGoWithTheirScene) {
    // Asker is listed before Mesh, so its creation hook has to find a mesh whose object comes
    // later in the same text.
    LoadYaml(R"(
- {name: Asker, EarlyAsker: {}, NavAgent: {}}
- {name: Mesh, NavMesh: {size: [20, 10, 20]}}
- {name: Field, static: true, at: [0, -1, 0], BoxCollider: {size: [2000, 2, 2000]}}
)");
    EXPECT_THAT(At<EarlyAsker>("Asker")->found.value(), IsNear(kZero, 0.001f));
    // The mesh's box is 20 wide about the origin, so the query ends near x 10 although the field
    // stretches to x 1000.
    EXPECT_THAT(FindNearestPoint({50, 0, 0}, kInfinity).value(), IsNear(Vec3(10, 0, 0), 1.5f));

    const Ref<NavAgent> agent = At<NavAgent>("Asker");
    agent->SetDestination({5, 0, 5});
    // The agent has a destination when its mesh goes, so this also covers losing the mesh in the
    // middle of a trip.
    ObjectAt("Mesh")->DestroyNow();
    RunFrames(5);
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(FindNearestPoint(kZero, kInfinity));
    EXPECT_EQ(FindPath(kZero, kRight).status, NavPathStatus::None);
}

TEST_F(NavMeshes, ReportMistakesInContent) {
    EXPECT_THAT([&] { LoadYaml("- {name: A, NavArea: {area: Attic, size: 1}}"); },
                ThrowsMessage<Error>(HasSubstr("no navigation area 'Attic'")));
    EXPECT_THAT([&] { LoadYaml("- {name: A, NavAgent: {agentType: Giant}}"); },
                ThrowsMessage<Error>(HasSubstr("no agent type 'Giant'")));
    // Unlike the unknown names above, a mesh without ground does not make LoadYaml throw. It is
    // reported as a fault, and exactly one is expected.
    EXPECT_THAT(CollectFaults([&] { LoadYaml("- {name: A, NavMesh: {}}"); }),
                testing::ElementsAre(HasSubstr("no ground to walk on")));
    EXPECT_TRUE(NavAgentType::Find("Humanoid"));
}

TEST_F(Walking, NearestPointsLieOnTheFloorItself) {
    // Two of the points lie between the floors at x 0, z 16. Height 3 is nearer to the ground at
    // 0.03, and height 5 is nearer to the gallery at 7.5, so they land on different floors.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 2, -5}, kFrontRoom}, {{-10, 0, -12}, {-10, 0.17f, -12}},          {{0, 3, 16}, {0, kFloor, 16}},
        {{0, 5, 16}, kGallery},   {{4, 3.75f, 10}, {4, StairHeightAt(4), 10}},
    };
    for (const auto& [from, to] : cases) EXPECT_THAT(FindNearestPoint(from, 5).value(), IsNear(to, 0.005f));

    EXPECT_NEAR(FindNearestPoint({10, 1.8f, -10}, 10).value().y, kFloor, 0.001f) << "a table top leads nowhere";
    EXPECT_FALSE(FindNearestPoint({17, 0, -17}, 3)) << "blocked";
    // The floor is 0.27 below this point, just out of reach of the 0.25 allowed.
    EXPECT_FALSE(FindNearestPoint({0, 0.3f, -5}, 0.25f));
    EXPECT_FALSE(FindNearestPoint(Vec3(kInfinity), kInfinity));
    // The largest finite radius still has to find the edge of the mesh, some 4981 units away,
    // where the infinite point above finds nothing.
    EXPECT_THAT(FindNearestPoint({0, 0, -5000}, std::numeric_limits<float>::max()).value(),
                IsNear(Vec3(0, 0, -19), 0.5f));
}

TEST_F(Walking, AreasLimitSearchesAndAgents) {
    // The search starts at ground level, but the area mask leaves just the upper floor to land on.
    EXPECT_THAT(FindNearestPoint({-10, 0, 16}, 100, NavAreas::Named("Floor2")).value(),
                IsNear(Vec3(-10, 7.5f, 16), 0.005f));
    const Ref<NavAgent> agent = AddAgent(kBackRoom);
    agent->areas = NavAreas::Named("Floor1");
    // The goal is on the upper floor, which the agent's areas leave out, so it ends at the same x
    // and z on the floor below.
    agent->SetDestination({-10, 7.5f, 16});
    ASSERT_TRUE(RunToTheEnd(agent));
    EXPECT_THAT(agent->GetPosition(), IsNear(Vec3(-10, kFloor, 16), 0.03f));
}

TEST_F(Walking, RaysStopAtWallsAndPassThroughDoors) {
    // CastRay gives the point where the way is blocked, and nothing when it is clear. At x 0 the
    // wall stands near z -1, and at x -10 the door lets the ray through.
    EXPECT_THAT(CastRay(kFrontRoom, kBackRoom).value(), IsNear(Vec3(0, kFloor, -1), 0.35f));
    EXPECT_FALSE(CastRay({-10, 0, -5}, {-10, 0, 5}));
    // A ray that starts off the mesh counts as blocked.
    EXPECT_TRUE(CastRay({0, 0, -50}, {0, 0, -60}));
}

TEST_F(Walking, AnAgentTakesTheDoorAndTheStairsWithItsFeetOnTheFloor) {
    const Ref<NavAgent> agent = AddAgent(kFrontRoom);
    agent->SetDestination(kGallery);
    const float planned = agent->GetRemainingDistance();
    EXPECT_NEAR(planned, 52, 4);
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Complete);
    EXPECT_THAT(FindPath(kFrontRoom, kGallery).corners.back(), IsNear(kGallery, 0.001f));

    int frames = 0;
    // The cap of 1000 frames, over 16 seconds, ends the loop if the agent gets stuck; the position
    // check below then fails.
    for (; agent->GetRemainingDistance() > 0 && frames < 1000; ++frames) {
        RunFrames();
        const Vec3 at = agent->GetPosition();
        const bool onStairs = at.x > -1.9f && at.x < 10 && std::abs(at.z - 10) < 1.4f;
        // Off the stairs, a height above 4 is held to the gallery and a lower one to the ground
        // floor. The stairs get the tighter tolerance, so feet that sink into the slope or float
        // over it are noticed.
        ASSERT_NEAR(at.y, onStairs ? StairHeightAt(at.x) : at.y > 4 ? 7.5f : kFloor, onStairs ? 0.005f : 0.04f);
        ASSERT_LE(length(agent->GetVelocity()), agent->speed + 0.001f);
    }
    EXPECT_THAT(agent->GetPosition(), IsNear(kGallery, 0.03f));
    // At speed 8 a path of 52 takes 6.5 seconds. The slack of 0.8 covers the time spent below full
    // speed.
    EXPECT_NEAR(frames / 60.f, planned / agent->speed, 0.8f);
    // The stairs end at x 10 and the goal is at x 0, so the last leg leads towards -x.
    EXPECT_LT(Angle(agent->Object().GetForward(), -kRight), 25);
}

TEST_F(Walking, EveryTripBetweenRandomPointsArrives) {
    const Ref<NavAgent> agent = AddAgent(kFrontRoom);
    for (int trip = 0; trip < 60; ++trip) {
        agent->speed = Random::Range(4.f, 20.f);
        // Odd trips answer briskly and even ones sluggishly, so both sharp and wide handling of
        // corners is covered.
        agent->acceleration = trip % 2 ? 180 : 15;
        const Vec3 point{Random::Range(-22.f, 22.f), Random::Range(0.f, 9.f), Random::Range(-22.f, 22.f)};
        agent->SetDestination(point);
        ASSERT_EQ(agent->GetPathStatus(), NavPathStatus::Complete) << trip;
        ASSERT_TRUE(RunToTheEnd(agent, 30)) << trip;
        // The random point may hang in the air or lie where nobody can stand, so the agent is
        // expected at the mesh point nearest to it.
        ASSERT_THAT(agent->GetPosition(), IsNear(*FindNearestPoint(point, kInfinity), 0.05f)) << trip;
    }
}

TEST_F(Walking, AChasersPathKeepsUpWithAMovingGoal) {
    const Ref<NavAgent> runner = AddAgent(kGallery);
    const Ref<NavAgent> chaser = AddAgent({15, 0, -15});
    chaser->speed = 2;
    runner->SetDestination({-15, 0, -15});
    for (; runner->GetRemainingDistance() > 0; RunFrames()) {
        chaser->SetDestination(runner->GetPosition());
        const std::vector<Vec3> fresh = FindPath(chaser->GetPosition(), runner->GetPosition()).corners;
        float shortest = 0;
        for (size_t i = 1; i < fresh.size(); ++i) shortest += length(Flat(fresh[i] - fresh[i - 1]));
        ASSERT_EQ(chaser->GetPathStatus(), NavPathStatus::Complete);
        // The path that the agent keeps may differ a little from one found anew, so the lengths
        // are compared as a ratio with 15 percent of slack.
        ASSERT_NEAR(chaser->GetRemainingDistance() / shortest, 1, 0.15f);
    }
}

TEST_F(Walking, AnObstacleCutsAPathShortUntilItGoes) {
    const Ref<NavAgent> agent = AddAgent(kFrontRoom);
    agent->SetDestination({-10, 0, 5});
    RunFrames(10);
    ObjectAt("Gate")->SetActive(true);
    // No frame runs after the gate appears, so the status has to reflect it at once.
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::Partial);
    ASSERT_TRUE(RunToTheEnd(agent));
    EXPECT_THAT(agent->GetPosition(), IsNear(Vec3(-10, 0, -1), 1.f));

    ObjectAt("Gate")->SetPosition({-10, 2, -15});
    // The agent has already reached the end of its partial path. Without this frame RunToTheEnd
    // could see that short remaining distance and return before the way is found open again.
    RunFrames();
    ASSERT_TRUE(RunToTheEnd(agent));
    EXPECT_THAT(agent->GetPosition(), IsNear(Vec3(-10, kFloor, 5), 0.03f));
    EXPECT_FALSE(FindNearestPoint({-10, 0, -15}, 0.5f));
    ObjectAt("Gate")->DestroyNow();
    // Destroying the gate gives its ground back at once, with no frame in between.
    EXPECT_TRUE(FindNearestPoint({-10, 0, -15}, 0.5f));
}

TEST_F(Walking, ALongTurnedObstacleCarvesOnlyItsOwnShapeAndEvictsAnAgent) {
    const Ref<NavAgent> agent = AddAgent({-5, 0, 15});
    RunFrames();
    LoadYaml("- {name: Fence, at: [-10, 1, 10], turn: 45, NavObstacle: {size: [1, 2, 60]}}");
    // Turned by 45 degrees, the fence runs along x = z - 20, which these points follow from (-16,
    // 4) to (-2, 18).
    for (float along = -6; along <= 8; ++along) EXPECT_FALSE(FindNearestPoint({along - 10, 0, along + 10}, 0.7f));
    // This point is about 4.2 from the fence's line but well inside the upright box around the
    // fence, so carving that box instead of the turned shape would fail here.
    EXPECT_TRUE(FindNearestPoint({-13, 0, 13}, 0.1f));
    // In plan this point is exactly on the fence's line; its height alone keeps it free.
    EXPECT_TRUE(FindNearestPoint({-4, 7.5f, 16}, 0.1f)) << "the floor above";
    RunFrames();
    // The agent stood on the centre line, so it is pushed out by half the fence's width, 0.5, plus
    // the room that a walker keeps from an edge.
    EXPECT_NEAR(distance(agent->GetPosition(), Vec3(-5, 0, 15)), 1.25f, 0.4f);
}

TEST_F(Walking, AnAgentSpeedsUpStopsAndKeepsItsDistance) {
    const Ref<NavAgent> agent = AddAgent({-15, 0, -5});
    agent->acceleration = 16;
    agent->stoppingDistance = 3;
    agent->drivesRotation = false;
    agent->SetDestination({15, 0, -5});
    RunSeconds(0.25f);
    // A quarter of a second at 16 gives a speed of 4, still below the agent's limit of 8.
    EXPECT_NEAR(agent->GetVelocity().x, 4, 0.05f);

    agent->SetStopped(true);
    RunSeconds(2);
    // Speeding up to 4 covered 4 * 4 / (2 * 16) = 0.5, and braking at the same rate covers 0.5
    // more, which leaves 29 of the 30.
    EXPECT_NEAR(agent->GetRemainingDistance(), 29, 0.1f);
    agent->SetStopped(false);
    RunSeconds(6);
    // The goal is at x 15 and the stopping distance is 3, so the agent rests at x 12.
    EXPECT_THAT(agent->GetPosition(), IsNear(Vec3(12, kFloor, -5), 0.2f));
    EXPECT_EQ(agent->GetVelocity(), kZero);
    EXPECT_EQ(agent->Object().GetRotation(), kNoRotation);
}

TEST_F(Walking, AnAgentFollowsItsObjectUnlessItIsNotDrivingIt) {
    const Ref<NavAgent> agent = AddAgent(kFrontRoom);
    // The object is pushed 15 units in all, though the wall is just 4 away, and the agent must
    // hold it back.
    for (int i = 0; i < 30; ++i, RunFrames()) agent->Object().MoveBy(kForward * 0.5f);
    EXPECT_THAT(agent->GetPosition(), IsNear(Vec3(0, 0, -1), 0.35f)) << "nudged against the wall";

    agent->SetDestination({-10, 7.5f, 16});
    agent->Object().SetPosition(kGallery);
    // The path is measured from where the object was just put, with no frame run: from x 0 to x
    // -10 on the gallery.
    EXPECT_NEAR(agent->GetRemainingDistance(), 10, 0.01f);

    // From here on the agent walks the mesh by itself. GetNextPosition tells where it has got to,
    // while GetPosition stays with the object in the air.
    agent->drivesPosition = false;
    agent->Object().SetPosition({0, 30, 0});
    ASSERT_TRUE(RunToTheEnd(agent));
    EXPECT_THAT(agent->GetNextPosition(), IsNear(Vec3(-10, 7.5f, 16), 0.03f));
    EXPECT_EQ(agent->GetPosition(), Vec3(0, 30, 0));
}

TEST_F(Walking, ADisabledOrStrandedAgentIgnoresOrdersUntilItIsBack) {
    const Ref<NavAgent> agent = AddAgent({0, 0, -60});
    // Orders given in this state must leave no trace: the agent neither moves nor counts as
    // stopped afterwards.
    const auto expectIgnoresOrders = [&] {
        const Vec3 before = agent->GetPosition();
        agent->SetDestination(kBackRoom);
        agent->SetStopped(true);
        RunFrames(10);
        EXPECT_FALSE(agent->IsOnMesh() || agent->IsStopped());
        EXPECT_EQ(agent->GetPosition(), before);
    };
    expectIgnoresOrders();
    EXPECT_TRUE(agent->Warp(kFrontRoom + kUp));
    EXPECT_THAT(agent->GetPosition(), IsNear(kFrontRoom, 0.001f));

    agent->SetDestination(kBackRoom);
    agent->SetEnabled(false);
    agent->Object().SetPosition({10, 1.8f, -10});
    expectIgnoresOrders();
    agent->SetEnabled(true);
    RunFrames();
    // The destination set before the agent was disabled is forgotten, not taken up again.
    EXPECT_EQ(agent->GetPathStatus(), NavPathStatus::None);
    EXPECT_NEAR(agent->GetPosition().y, kFloor, 0.001f) << "it steps down from the table";
}

TEST_F(Walking, AgentsThatAvoidPassWideAndAreNotStuckInADoorway) {
    // Sends two agents to each other's places and returns the least distance between them on the
    // way.
    const auto swapPlaces = [&](Vec3 from, Vec3 to) {
        const Ref<NavAgent> a = AddAgent(from);
        const Ref<NavAgent> b = AddAgent(to);
        a->avoidsOthers = b->avoidsOthers = true;
        a->SetDestination(to);
        b->SetDestination(from);
        float closest = kInfinity;
        EXPECT_TRUE(RunUntil([&] {
            closest = std::min(closest, distance(a->GetPosition(), b->GetPosition()));
            return a->GetRemainingDistance() + b->GetRemainingDistance() < 0.1f;
        }));
        return closest;
    };
    EXPECT_GT(swapPlaces({-5, 0, -16}, {10, 0, -16}), 1.3f);
    // The agents have to pass close together in the doorway, so the distance is not checked here,
    // just that both arrive.
    swapPlaces({-10, 0, -6}, {-10, 0, 6});
}

}  // namespace
}  // namespace fennick
