/*
 * Sets up virtual cameras and checks how the brain moves the real camera from frame to frame. One
 * test switches leaders, also in the middle of a blend, and bounds the movement of each frame; the
 * other follows an object that moves in physics steps and checks the drawn matrix for even motion.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using CameraBrainTest = GameTest;

TEST_F(CameraBrainTest, BlendsToTheLeaderWithALevelHorizonAndNoJumpWhenInterrupted) {
    LoadYaml(R"(
- {name: Main, Camera: {fieldOfView: 65}, CameraBrain: {blendSeconds: 1}}
- {name: Usual, turn: [40, 0, 0], VirtualCamera: {}}
- {name: Low, at: [0, -99, 0], VirtualCamera: {priority: -1}}
- {name: Piano, active: false, at: [10, 0, 0], turn: [30, 140, 0], VirtualCamera: {fieldOfView: 40}}
- {name: Drum, active: false, at: [-10, 0, 0], VirtualCamera: {lookAt: Usual, lookOffset: [0, -10, 0]}})");
    const Ref<SceneObject> camera = ObjectAt("Main");
    const auto watch = [&](int frames) {
        // A failed ASSERT leaves only this lambda, not the test, so later checks still run. A
        // right axis without height means a level horizon.
        while (frames-- > 0) {
            const Vec3 before = camera->GetPosition();
            RunFrames();
            ASSERT_LT(distance(before, camera->GetPosition()), 0.55f);
            ASSERT_NEAR(camera->GetRight().y, 0, 0.001);
        }
    };
    watch(1);
    EXPECT_NEAR(camera->GetEuler().x, 40, 0.01) << "the first view is a cut";
    ObjectAt("Piano")->SetActive(true);
    // Half of the one-second blend: x is halfway from 0 to 10, and the field of view halfway from
    // 65 to 40. Usual names no field of view, so the camera's own 65 counts.
    watch(30);
    EXPECT_NEAR(camera->GetPosition().x, 5, 0.01);
    EXPECT_NEAR(At<Camera>("Main")->fieldOfView, 52.5, 0.01);
    ObjectAt("Drum")->SetActive(true);
    watch(61);
    // Drum at (-10, 0, 0) looks 10 below Usual, at (0, -10, 0), which is the direction (1, -1, 0).
    EXPECT_LT(Angle(camera->GetForward(), {1, -1, 0}), 0.1f);
    EXPECT_EQ(At<Camera>("Main")->fieldOfView, 65);

    // Off and on between two frames leaves the same leader, so no blend may start.
    ObjectAt("Drum")->SetActive(false);
    ObjectAt("Drum")->SetActive(true);
    watch(1);
    EXPECT_FALSE(At<CameraBrain>("Main")->IsBlending());
    // The leader is gone for good, yet the view must still glide from where it was to Piano.
    ObjectAt("Drum")->DestroyNow();
    watch(61);
    EXPECT_EQ(camera->GetPosition().x, 10);
}

// Covers 6 units and 60 degrees a second, but in physics steps. At 60 frames a second that must be
// drawn as 0.1 units and 1 degree per frame.
struct StepWalker : Component {
    void OnPhysicsStep() override {
        Object().MoveBy(kRight * 6.f * Time::GetDelta());
        Object().TurnBy({0, 60 * Time::GetDelta(), 0});
    }
};

TEST_F(CameraBrainTest, FollowsWhatMovesInPhysicsStepsWithoutJudder) {
    LoadYaml(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Rig}
- {name: Eyes, VirtualCamera: {follow: Rig, followOffset: [0, 1, 0]}})");
    ObjectAt("Rig")->Add<StepWalker>();
    const Ref<SceneObject> camera = ObjectAt("Main");
    // The second round hangs the camera on the very object it follows, whose movement must then
    // not count twice.
    for (const Ref<SceneObject>& parent : {Ref<SceneObject>(), ObjectAt("Rig")}) {
        camera->SetParent(parent);
        RunFrames(5);
        for (int frame = 0; frame < 30; ++frame) {
            const Mat4 before = camera->GetDrawMatrix();
            RunFrames();
            const Mat4 now = camera->GetDrawMatrix();
            ASSERT_NEAR(now[3].x - before[3].x, 0.1, 0.001);
            ASSERT_NEAR(Angle(Vec3(now[2]), Vec3(before[2])), 1, 0.05);
            ASSERT_NEAR(now[3].y, 1, 0.001);
        }
    }
}

}  // namespace
}  // namespace fennick
