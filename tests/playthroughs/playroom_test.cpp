/*
 * Runs the playroom scene and watches an adult walk round the furniture, a thrown ball knock it
 * down, and a timeline fly the camera. The tests move objects and start the timeline directly
 * instead of going through touch. The fixture loads the scene anew for each test, so a knocked-out
 * adult or a moved ball does not carry over.
 */
#include "engine/animation/timeline_player.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "support/hearing.h"
#include "support/stroller.h"

namespace fennick {
namespace {

class Playroom : public GameTest {
protected:
    Playroom() {
        LoadScene("playroom");
        adult = At<Stroller>("Adult");
        RunFrames();
    }

    Ref<Stroller> adult;
};

TEST_F(Playroom, TheAdultWalksRoundTheFurnitureToMusic) {
    const QueryFilter furniture{LayerMask::Of({"Furnitures"})};
    const Vec3 knee = kUp * 1.1f;
    const Vec3 start = adult->GetPosition();
    EXPECT_FALSE(Listen(*this, 1).IsSilent());

    const Ref<SceneObject> foot = ObjectAt("Adult/**/FootL");
    Bounds stride;
    // The checks sit inside the condition, so they are repeated whenever RunUntil asks whether the
    // adult has arrived, and not just at the end. One slot for hits is enough, since a single
    // touch already fails.
    const auto walkUntil = [&](const std::function<bool()>& arrived) {
        return RunUntil([&] {
            std::array<Ref<Collider>, 1> bumped;
            EXPECT_EQ(Physics::OverlapSphere(adult->GetPosition() + knee, 0.5f, bumped, furniture), 0);
            // Measured in the adult's own space, so the box grows with the swing of the foot and
            // not with the distance walked.
            stride.Include(adult->Object().PointToLocal(foot->GetPosition()));
            return arrived();
        });
    };
    ASSERT_TRUE(walkUntil([&] { return adult->GetPosition().z > -1; }));
    Screenshot("playroom_walk");
    ASSERT_TRUE(walkUntil([&] { return adult->stopsReached == 1; }));
    EXPECT_LT(distance(adult->GetPosition(), Vec3(2.4f, 0, 3.4f)), 0.3f);
    // The straight line to the stop is blocked, which proves that the adult had to go round for
    // the walk to stay free of bumps.
    EXPECT_TRUE(Physics::CastLine(start + knee, adult->GetPosition() + knee, furniture)) << "nothing was in the way";
    EXPECT_GT(stride.GetSize().z, 0.5f);
}

TEST_F(Playroom, AThrownPropKnocksTheAdultIntoARagdollThatSettles) {
    ASSERT_TRUE(RunUntil([&] { return adult->stopsReached == 1; }));
    const Ref<SceneObject> head = ObjectAt("Adult/**/Head");
    const Ref<RigidBody> ball = At<RigidBody>("living_room/Props/ball");
    ball->Object().SetPosition(ObjectAt("Eyes")->GetPosition() + kForward);
    // The direction is taken after the ball has been moved. VelocityChange ignores mass, so the
    // ball leaves at a speed of 20, aimed above the head to allow for its fall.
    ball->AddForce(Normalized(head->GetPosition() + kUp * 1.7f - ball->GetPosition()) * 20.f,
                   ForceMode::VelocityChange);
    ASSERT_TRUE(RunUntil([&] { return adult->knockedOut; }, 1));
    RunSeconds(0.2f);
    Screenshot("playroom_hit");

    const auto limbs = ObjectAt("Adult/Figure")->FindAllInChildren<RigidBody>();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(limbs, &RigidBody::IsSleeping); }, 8));
    const Vec3 rest = head->GetPosition();
    EXPECT_THAT(rest.y, testing::AllOf(testing::Gt(0), testing::Lt(2)));
    RunSeconds(2);
    // Exact equality is fair here, because bodies that sleep are not moved by the simulation.
    EXPECT_EQ(head->GetPosition(), rest);
    Screenshot("playroom_ragdoll");
}

TEST_F(Playroom, ATimelineFliesTheCameraAndHandsItBack) {
    const Ref<Camera> camera = Camera::GetMain();
    At<TimelinePlayer>("Tour")->Play();
    RunFrames(2);
    Screenshot("playroom_flight_start");
    float flown = 0;
    for (int frame = 0; frame < 230; ++frame) {
        const Vec3 before = camera->GetPosition();
        RunFrames();
        // Limits each frame's step, so a camera that jumped to its goal would fail even though the
        // total distance was reached.
        ASSERT_LT(distance(before, camera->GetPosition()), 0.3f);
        flown += distance(before, camera->GetPosition());
    }
    EXPECT_GT(flown, 15);
    Screenshot("playroom_flight_end");
    RunSeconds(1.5f);
    EXPECT_LT(distance(camera->GetPosition(), ObjectAt("Eyes")->GetPosition()), 0.01f);
}

}  // namespace
}  // namespace fennick
