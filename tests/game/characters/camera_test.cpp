/*
 * Checks where the camera stands, how wide it looks and that nothing solid cuts into its picture,
 * from the countdown to the end of a round. Most tests build a yard of a few box colliders, steer
 * the player or end the round, and then ask two shared questions: is the player in view, and is
 * anything within reach of the near plane? The last tests cover the recoil and the scope, which
 * change the view for a while and must put it back exactly.
 */
#include "engine/render/camera.h"
#include "engine/physics/physics.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/camera/preset_positioner.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "support/yard_test.h"

namespace fennick {
namespace {

class CameraRig : public YardTest {
public:
    static Vec3 Eye() { return Me().perspectiveCamera->GetPosition(); }
    static bool SeesMe() {
        const Vec3 seen = Rig().camera->WorldToViewport(Me().selfCollider->GetBounds().GetCenter());
        // Just the centre of the player's collider is tested. It has to be in front of the camera,
        // between 0.15 and 0.85 across and between 0.05 and 0.95 up the picture.
        return seen.z > 0 && std::abs(seen.x - 0.5f) < 0.35f && std::abs(seen.y - 0.5f) < 0.45f;
    }
    /// Whether something solid reaches in front of the near plane of the widest screen.
    static bool IsClipping() {
        const Camera& camera = *Rig().camera;
        // Half the height of the picture at distance 1, from which the next line gets the distance
        // to a corner of the near plane. At a view of 60 degrees that is 0.577 up and 1.347
        // across, so the corner lies about 1.77 times the near distance away.
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
        const float reach = camera.nearClip * length(Vec3(halfHeight * 21 / 9, halfHeight, 1));
        // Room for one hit is enough, since the question is just whether there is any. The sphere
        // also reaches sideways and backwards, which makes the test stricter than the plane
        // itself.
        std::array<Ref<Collider>, 1> found;
        return Physics::OverlapSphere(camera.GetPosition(), reach, found,
                                      {~LayerMask::Of({"Player", "Enemy", "IgnorePlayerCollider"}), Triggers::Ignore}) >
               0;
    }
};

TEST_F(CameraRig, ZoomsInBehindThePlayerDuringTheCountdownAndThenCutsToItsEye) {
    StartInLobby();
    player.Tap("PLAY");
    WaitForState(GameState::PRE_START_GAME);
    RunSeconds(1.3f);
    EXPECT_EQ(Rig().state, CameraController::CameraState::ThirdPerson_MovingIn);
    EXPECT_FALSE(Me().CanMove());
    EXPECT_TRUE(SeesMe());
    EXPECT_FALSE(IsClipping());
    Screenshot("camera_zoom_in");
    // Kept from the countdown, to show after the cut to the eye that the view still points the
    // same way.
    const float heading = Rig().Object().GetEuler().y;

    WaitForState(GameState::IN_GAME);
    RunSeconds(1);
    EXPECT_TRUE(Me().CanMove());
    EXPECT_LT(distance(Rig().GetPosition(), Eye()), 0.01f);
    EXPECT_NEAR(DeltaAngle(Rig().Object().GetEuler().y, heading), 0, 5) << "the view does not swing round";
}

// The player stands facing the lobby's camera, and the view keeps the camera's heading into the eye.
TEST_F(CameraRig, TheBodyFacesTheWayOfTheViewFromItsFirstFrameInTheEye) {
    StartInLobby();
    player.Tap("PLAY");
    WaitForState(GameState::PRE_START_GAME);
    // Degrees from +z, positive towards +x. The value jumps from 180 to -180, so two headings must
    // be compared through DeltaAngle and not by subtraction.
    const auto heading = [](const SceneObject& object) {
        const Vec3 forward = object.GetForward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    // Whichever pose the lobby drew, the body starts turned away from the view.
    Me().Object().SetEuler({0, heading(Rig().Object()) + 180, 0});
    WaitFor("the eye", [] { return Me().perspectiveCamera->perspective == Perspective::FirstPerson; });
    // The check comes before the first further frame, so the very frame in which the view enters
    // the eye is covered as well.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_NEAR(DeltaAngle(heading(Me().Object()), heading(Rig().Object())), 0, 2) << "frame " << frame;
        RunFrames(1);
    }
}

TEST_F(CameraRig, NeverLooksThroughAWallOrALowCeiling) {
    // Two walls form a corner ahead and to the right, with a board whose underside is at 1.6 in
    // front of it. The player is pushed into the corner and jumps under the board.
    StartInYard(R"([{at: [0, 3, 4], layer: Wall, BoxCollider: {size: [20, 6, 0.4]}},
                    {at: [4, 3, 0], layer: Wall, BoxCollider: {size: [0.4, 6, 20]}},
                    {at: [3, 1.7, 3], layer: Furnitures, BoxCollider: {size: [4, 0.2, 4]}}])");
    player.PushJoystick({1, 1});
    const auto finger = player.PressAt({700, 450});
    for (int frame = 0; frame < 240; ++frame) {
        // Jumps on frames 49, 99, 149 and 199. The first comes while the look is still, the others
        // while it turns.
        if (frame % 50 == 49) player.TapKey(Key::Space);
        player.Move(finger, {frame > 90 ? 1 : 0, 0});
        ASSERT_FALSE(IsClipping()) << frame;
    }
}

TEST_F(CameraRig, TheThirdPersonPointStaysInFrontOfWhatItsMaskHolds) {
    // The wall's near face is at z = -4 and the closet's at x = 4, which are the numbers used
    // below.
    StartInYard(R"([{at: [0, 3, -4.5], layer: Wall, BoxCollider: {size: [4, 6, 1]}},
                    {at: [4.5, 3, 0], layer: Closet, BoxCollider: {size: [1, 6, 4]}}])");
    // The argument is the way the camera looks, so the camera itself goes to the opposite side.
    // Looking along -z puts it at +z, where nothing stands and the full distance of 8 is kept.
    const float free = distance(Rig().GetCameraPosition(-kForward), Eye());
    EXPECT_NEAR(free, 8, 0.01f);
    // The camera stops 0.65 before a face: at z = -3.35 for the wall and x = 3.35 for the closet.
    EXPECT_NEAR(Rig().GetCameraPosition(kForward).z, -4 + 0.65f, 0.01f);
    EXPECT_NEAR(Rig().GetCameraPosition(-kRight).x, 4 - 0.65f, 0.01f);

    // Another character's closet changes nothing for this camera. Once the player is the one
    // inside, closets no longer stop it and the full distance is back.
    EventBroker::GetInstance()->EmitCharacterInCloset(GetOpponents().at(0));
    EXPECT_LT(Rig().GetCameraPosition(-kRight).x, 4);
    EventBroker::GetInstance()->EmitCharacterInCloset(Me());
    EXPECT_NEAR(Rig().GetCameraPosition(-kRight).x, Eye().x + free, 0.01f);
}

struct RoundEnd {
    const char* name;
    int round;
    LevelResult result;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const RoundEnd& row, std::ostream* out) { *out << row.name; }

class CameraAtTheEnd : public CameraRig, public testing::WithParamInterface<RoundEnd> {};

TEST_P(CameraAtTheEnd, BacksOffToShowThePlayerAndStaysOutOfTheWalls) {
    const auto [name, round, result] = GetParam();
    StartInYard(R"([{at: [0, 4, -5.5], turn: 20, layer: Wall, BoxCollider: {size: [30, 8, 1]}}])", round);
    // Turns the view before the round ends, so that the camera does not back off along an axis of
    // the yard.
    player.Swipe({0.9f, 0.6f}, {0.55f, 0.7f});
    RunSeconds(0.5f);
    Level().EndGame(result);
    RunSeconds(1.5f);
    EXPECT_GT(distance(Rig().GetPosition(), Eye()), 4);
    EXPECT_TRUE(SeesMe());
    EXPECT_FALSE(IsClipping());
}

// The last argument names each test after its row, so row names must be unique and made of letters
// and digits, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, CameraAtTheEnd,
                         testing::Values(RoundEnd{"HiderWins", ChaseTest::kFirstHiderRound, LevelResult::Win},
                                         RoundEnd{"HiderLoses", ChaseTest::kFirstHiderRound, LevelResult::Lose},
                                         RoundEnd{"SeekerWins", ChaseTest::kFirstSeekerRound, LevelResult::Win},
                                         RoundEnd{"SeekerLoses", ChaseTest::kFirstSeekerRound, LevelResult::Lose}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CameraRig, AWinnersPortraitThatAWallBringsInCloseWidensAndTheLobbyNarrowsItAgain) {
    // This wall stands in front of the player at 2.6, so the camera cannot back off by the 4 units
    // that the previous test requires. The view has to widen instead to keep the player in the
    // picture.
    StartInYard(R"([{at: [0, 4, 2.6], turn: 20, layer: Wall, BoxCollider: {size: [30, 8, 1]}}])");
    player.Swipe({0.9f, 0.6f}, {0.55f, 0.7f});
    RunSeconds(0.5f);
    Level().EndGame(LevelResult::Win);
    RunSeconds(1.5f);
    EXPECT_LT(distance(Rig().GetPosition(), Eye()), 3) << "the wall is not in the way";
    EXPECT_GT(Rig().camera->fieldOfView, CameraController::kNormalView + 10);
    EXPECT_LE(Rig().camera->fieldOfView, 85);
    Screenshot("camera_win_near_wall");
    EXPECT_TRUE(SeesMe());
    EXPECT_FALSE(IsClipping());

    // The widened view must not last: setting up the lobby restores the normal one at once, with
    // no frame in between.
    Rig().SetupCameraInLobby(ObjectAt("Yard"));
    EXPECT_EQ(Rig().camera->fieldOfView, CameraController::kNormalView);
}

TEST_F(CameraRig, RecoilNarrowsBothViewsForAnInstant) {
    LoadYaml("[{name: Rig, template: chase/camera_rig}]");
    const Ref<CameraController> rig = At<CameraController>("Rig");
    for (const auto& [scoped, view] : {std::pair(false, 60.f), {true, 25.f}}) {
        rig->camera->fieldOfView = rig->WeaponCamera->fieldOfView = view;
        rig->Recoil(1, scoped);
        RunFrames(3);
        // The dip is 2.5%, of which 0.05/0.07 is reached here. From 60 that gives about 58.9 with
        // a margin of 0.42, so a view that had not moved would fail.
        EXPECT_NEAR(rig->WeaponCamera->fieldOfView, view * (1 - 0.025f * 0.05f / 0.07f), view * 0.007f);
        RunSeconds(0.1f);
        EXPECT_EQ(rig->camera->fieldOfView, view);
    }
    // No target was set on this rig, so following is refused. The frames after it show that the
    // message is logged once and not repeated.
    rig->SetFollow(true);
    RunFrames(3);
    EXPECT_EQ(CountLogged("SetTargetFollow must be called first!"), 1);
}

TEST_F(CameraRig, AScopeBringsTheWeaponToTheLensAndSlowsTheLook) {
    StartInYard(R"([{name: Hand, children: [{name: Gun, PresetPositioner:
                      {canSet: true, presetPosition: [1, 0, 0], presetScale: 2, scopePosition: [0, -0.2, 0.5]}}]}])");
    const Ref<PresetPositioner> gun = At<PresetPositioner>("Yard/Hand/Gun");
    const float sensitivity = Game().cameraConfig->GetSensitivityX();
    // The path shows that the gun hangs under the hand again, and the local position that it is
    // back at its preset. The view and sensitivity must return exactly, so that repeated scoping
    // cannot add up to a drift.
    const auto expectInHand = [&] {
        EXPECT_EQ(gun->Object().GetPath(), "Yard/Hand/Gun");
        EXPECT_LT(distance(gun->Object().GetLocalPosition(), kRight), 0.001f);
        EXPECT_EQ(Rig().camera->fieldOfView, 60);
        EXPECT_EQ(Game().cameraConfig->GetSensitivityX(), sensitivity);
    };
    expectInHand();

    gun->MoveToScope();
    RunSeconds(0.1f);
    // Halfway from 60 to 25 is 42.5, so the weapon's view glides to the scope and does not jump.
    EXPECT_NEAR(Rig().WeaponCamera->fieldOfView, 42.5f, 3);
    RunSeconds(0.2f);
    // Measured from the camera rig, the gun now sits at its scope position, wherever the hand is.
    EXPECT_LT(distance(Rig().Object().PointToLocal(gun->GetPosition()), Vec3(0, -0.2f, 0.5f)), 0.001f);
    EXPECT_EQ(Rig().camera->fieldOfView, 25);
    EXPECT_FLOAT_EQ(Game().cameraConfig->GetSensitivityX(), sensitivity * 0.4f);

    gun->MoveOutScope();
    RunSeconds(0.3f);
    expectInHand();
    gun->MoveToScope();
    RunSeconds(0.3f);
    // Unlike leaving the scope, which is given 0.3 s, a reset has to put everything back before
    // the next frame.
    gun->Reset();
    expectInHand();
}

}  // namespace
}  // namespace fennick
