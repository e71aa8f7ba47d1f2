/*
 * Checks the path from a touch, mouse or key to the movement of the player. The SharedControls
 * tests load only the touch controls and read InputManager directly, with no game running. The
 * PlayerMover tests start a game in a yard, often with boxes or furniture added, and measure
 * velocity, height, ground contact, footsteps and the drawn view. Look input is used up by reading
 * it, so the number and order of reads matter.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/joystick.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/control/input_manager.h"
#include "game/characters/control/rotation_joystick.h"
#include "game/screens/controls/player_controller.h"
#include "game/shell/sound/sound_manager.h"
#include "support/yard_test.h"

namespace fennick {
namespace {

/// The controls that both modes share, with no game behind them.
class SharedControls : public PlayTest {
public:
    // The controls get two frames to come up before the controller's Instance is used, and another
    // one after it is switched on.
    void Show() {
        LoadYaml("[{name: Controls, template: screens/touch_controls}]");
        RunFrames(2);
        PlayerController::Instance->SetActive(true);
        RunFrames();
    }
    /// Asks in the frame of the press, as the mover would.
    TestPlayer::Finger PressPad(Vec2 pixel) {
        // The read at the moment of the press must give nothing. Movement counts from this point
        // on, so later slides are measured from where the finger went down.
        const TestPlayer::Finger finger = player.PressAt(pixel);
        EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
        return finger;
    }
    Vec2 Slide(TestPlayer::Finger finger, Vec2 pixels) {
        player.Move(finger, pixels);
        return InputManager::GetLookInput();
    }
};

// The first three reads happen before any controls are loaded and must answer with zero or false
// instead of failing.
TEST_F(SharedControls, ReadAsUntouchedWhereThereAreNone) {
    EXPECT_EQ(InputManager::GetMoveInput(), Vec2(0));
    EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
    EXPECT_FALSE(InputManager::GetJumpInputDown());
    Show();
    EXPECT_FALSE(InputManager::GetPropInputDown());
    EXPECT_FALSE(InputManager::GetFireInput());
}

TEST_F(SharedControls, ThePadGivesOneFingersMovementToTheFirstWhoAsks) {
    Show();
    const auto first = PressPad({700, 300});
    // Look input is in hundredths of the screen: 128 of 1280 pixels across give 10, and 360 of 720
    // give 50.
    EXPECT_EQ(Slide(first, {128, 360}), Vec2(10, 50));
    // The slide has already been handed out, so a second reader in the same frame gets zero.
    EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
    // The finger goes from x 828 to 188, well into the left half, and keeps turning the view
    // because the pad holds it since the press.
    EXPECT_EQ(Slide(first, {-640, 0}), Vec2(-50, 0)) << "it may cross the stick's half";

    const auto second = PressPad({900, 400});
    // While the first finger is down a second one is ignored, and it does not take over when the
    // first is lifted. Only a new press does, here with 64 / 1280 * 100 = 5.
    EXPECT_EQ(Slide(second, {64, 0}), Vec2(0));
    player.Lift(first);
    EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
    EXPECT_FALSE(RotationJoystick::Instance->IsPointerDown());
    EXPECT_EQ(Slide(PressPad({800, 500}), {64, 0}), Vec2(5, 0));
}

TEST_F(SharedControls, AFingerFromTheStickOrAButtonNeverTurnsTheView) {
    Show();
    // The press at x 600 lies left of the middle at 640. Where a finger starts decides its use, so
    // sliding on to x 800 does not make it turn the view.
    const auto onStick = PressPad({600, 400});
    EXPECT_EQ(Slide(onStick, {200, 0}), Vec2(0));
    int jumps = 0;
    // Polls the jump button for the rest of the test and adds up the times it reports going down.
    CallEvery(PlayerController::Instance, 0, 0.001f, [&] { jumps += InputManager::GetJumpInputDown(); });
    const auto onButton = player.Press("Jump");
    EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
    EXPECT_EQ(Slide(onButton, {-300, 300}), Vec2(0));
    EXPECT_EQ(jumps, 1) << "a button that is held goes down only once";
}

TEST_F(SharedControls, ASlideThatStartsOnAFloatingButtonTurnsTheViewAsIfItWereNotThere) {
    Show();
    LoadYaml("[{name: Over, Canvas: {}, children: [{name: Floating, template: screens/house/floating_button}]}]");
    const Ref<SceneObject> floating = ObjectAt("Over/Floating");
    floating->SetActive(true);
    floating->SetPosition({900, 300, 0});
    RunFrames();
    // The mouse and a finger go through the same steps. Lifting at the end of each pass frees the
    // pad for the next.
    for (const bool mouse : {false, true}) {
        const Vec2 on = floating->Find<Element>()->GetScreenRect().GetCenter();
        const TestPlayer::Finger finger = mouse ? player.PressMouseAt(on) : PressPad(on);
        EXPECT_EQ(Slide(finger, {32, 0}), Vec2(0)) << "the first push only lets go of the button";
        EXPECT_GT(Slide(finger, {128, 0}).x, 0) << (mouse ? "the mouse" : "a finger") << " does not turn the view";
        player.Lift(finger);
    }
}

TEST_F(SharedControls, TheMouseLooksFromEitherHalfAndTurnsLessThanAThumb) {
    Show();
    for (const Vec2& at : {Vec2(500, 500), Vec2(900, 300)}) {
        const auto mouse = player.PressMouseAt(at);
        EXPECT_EQ(InputManager::GetLookInput(), Vec2(0));
        // The same 128 pixels give a thumb 10, so the mouse turns at 0.4 of that rate. The starts
        // at x 500 and 900 lie on either side of the middle.
        EXPECT_EQ(Slide(mouse, {128, 0}), Vec2(4, 0)) << "from " << at.x;
        EXPECT_EQ(InputManager::GetMoveInput(), Vec2(0)) << "off the drawn stick the mouse does not walk";
        player.Lift(mouse);
    }
    const Ref<SceneObject> stick = Joystick::GetInstance()->Object().FindChild("Base");
    const auto mouse = player.PressMouseAt(stick->Find<Element>()->GetScreenRect().GetCenter());
    EXPECT_EQ(Slide(mouse, {0, 128}), Vec2(0));
    EXPECT_GT(InputManager::GetMoveInput().y, 0.9f) << "on the drawn stick it walks, as the hint says";
    player.Lift(mouse);
}

class PlayerMover : public YardTest {
public:
    static Vec3 Velocity() { return Me().rBody->GetVelocity(); }
    // Looks for a playing source below the sound manager that has the player's own step sound as
    // its clip.
    static bool HearsFootsteps() {
        return std::ranges::any_of(
            SoundManager::GetInstance()->Object().FindAllInChildren<AudioSource>(),
            [](const auto& source) { return source->clip == Me().stepSound && source->IsPlaying(); });
    }
    /// The greatest height in this time.
    float RunAndMeasurePeak(float seconds) {
        float peak = -kInfinity;
        // The condition notes the height and then yields false through the comma, so the run lasts
        // the full time. Its result says nothing and is dropped.
        std::ignore = RunUntil([&] { return peak = std::max(peak, Where().y), false; }, seconds);
        return peak;
    }
};

TEST_F(PlayerMover, WalksAtOneSpeedRelativeToTheViewAndLooksAtTheSameTime) {
    StartInYard();
    const float speed = Me().GetSpeed();
    // A push of 0.4 must already give full speed: the stick sets the direction and not the pace.
    player.PushJoystick({0, 0.4f});
    RunSeconds(0.2f);
    EXPECT_LT(distance(Velocity(), kForward * speed), 0.05f);

    // The share of the screen's width to swipe for 90 degrees, since a swipe over the whole width
    // counts 100. With a sensitivity of 5 it would be 90 / 5 / 100 = 0.18.
    const float quarterTurn = 90 / Game().cameraConfig->GetSensitivityX() / 100;
    player.Swipe({0.6f, 0.6f}, {0.6f + quarterTurn, 0.6f});
    RunSeconds(1);
    EXPECT_LT(distance(Velocity(), kRight * speed), 0.1f);
    EXPECT_LT(Angle(Me().Object().GetForward(), kRight), 1);

    player.ReleaseJoystick();
    RunSeconds(0.05f);
    EXPECT_LT(length(Velocity()), 0.01f);
    player.SetKey(Key::A, true);
    RunSeconds(0.1f);
    // The view now faces right, so the key for going left leads along the world's forward axis.
    EXPECT_LT(distance(Velocity(), kForward * speed), 0.1f);
}

TEST_F(PlayerMover, ThePitchStopsAtItsLimitsAndCostsNoSpeed) {
    StartInYard();
    const CameraConfig& config = *Game().cameraConfig;
    const auto pitchAfterSwipes = [&](float from, float to) {
        for (int swipe = 0; swipe < 3; ++swipe) player.Swipe({0.7f, from}, {0.7f, to});
        RunSeconds(1);
        // Gives the pitch a sign and makes looking up positive: an Euler angle of 350 becomes 10,
        // which can be compared with the limits.
        return DeltaAngle(Rig().Object().GetEuler().x, 0);
    };
    EXPECT_NEAR(pitchAfterSwipes(0.4f, 0.8f), config.maximumY, 0.5f);
    EXPECT_NEAR(pitchAfterSwipes(0.8f, 0.4f), config.minimumY, 0.5f);
    player.PushJoystick({0, 1});
    RunSeconds(0.1f);
    // The view is still at its lower limit here. Walking must stay level and at full speed,
    // whatever the pitch.
    EXPECT_LT(distance(Velocity(), kForward * Me().GetSpeed()), 0.1f);
}

TEST_F(PlayerMover, JumpsOnlyFromTheGroundAndGetsOnToACounterByWayOfASeat) {
    // The seat's top is at 1.1 and the counter's at 2.1. A jump rises about 2, so the counter is
    // out of reach from the floor but only 1 above the seat.
    StartInYard(R"([{at: [0, 0.55, 8], layer: Furnitures, BoxCollider: {size: [4, 1.1, 10]}},
                    {at: [0, 1.05, 23], layer: Furnitures, BoxCollider: {size: [4, 2.1, 20]}}])");
    player.Tap("Jump");
    RunSeconds(0.3f);
    // This tap comes in mid-air. The peak of about 2 shows that it added nothing.
    player.Tap("Jump");
    EXPECT_NEAR(RunAndMeasurePeak(1), 2, 0.15f);
    EXPECT_FALSE(Mover().IsJump);

    player.PushJoystick({0, 1});
    RunSeconds(1);
    EXPECT_LT(Where().y, 0.05f) << "the seat is in the way";
    // The stick is still pushed forward, so each jump carries the player on to the next level.
    for (const float height : {1.1f, 2.1f}) {
        player.TapKey(Key::Space);
        RunSeconds(1.1f);
        EXPECT_NEAR(Where().y, height, 0.05f);
    }
}

TEST_F(PlayerMover, LandsOnTheHomesFurnitureStaysThereAndCanJumpAgain) {
    StartInYard(R"([{model: furniture/sofa, at: [0, 0, 3], turn: 180, layer: Furnitures, MeshCollider: {}},
                    {model: furniture/bed_single, at: [20, 0, 4], turn: 180, layer: Furnitures, MeshCollider: {}},
                    {model: furniture/desk, at: [40, 0, 3], turn: 180, layer: Furnitures, MeshCollider: {}}])");
    for (const Vec3& middle : {Vec3(0, 0, 2.8f), Vec3(20, 0, 4), Vec3(40, 0, 3)}) {
        // Starts in front of each piece, 20 units from its neighbours along x, so that one cannot
        // help with the jump on to another.
        PutAt({middle.x, 0, -1.5f});
        RunSeconds(0.2f);
        player.PushJoystick({0, 1});
        player.TapKey(Key::Space);
        EXPECT_TRUE(RunUntil([&] { return Where().z > middle.z; }, 2)) << middle.x;
        player.ReleaseJoystick();
        RunSeconds(1.5f);
        const float height = Where().y;
        EXPECT_GT(height, 0.9f) << middle.x;
        player.TapKey(Key::Space);
        // The peak is taken relative to the furniture, so the jump from there must be as high as
        // one from the floor.
        EXPECT_NEAR(RunAndMeasurePeak(1.2f) - height, 2, 0.15f) << middle.x;
    }
}

TEST_F(PlayerMover, FindsGroundOnSlopesOfUpToSeventyDegreesAndInWater) {
    StartInYard(R"([{at: [20, 10, 0], turn: [69, 0, 0], BoxCollider: {size: [6, 0.2, 12]}},
                    {at: [40, 10, 0], turn: [72, 0, 0], BoxCollider: {size: [6, 0.2, 12]}},
                    {at: [60, 10, 0], layer: Door, BoxCollider: {size: [6, 2, 6]}},
                    {at: [80, 10, 0], BoxCollider: {size: [6, 2, 6], trigger: true}},
                    {at: [100, 10, 0], tag: Water, BoxCollider: {size: [6, 2, 6], trigger: true}},
                    {at: [120, 10, 0], tag: Water, turn: [80, 0, 0], BoxCollider: {size: [6, 0.2, 12], trigger: true}}])");
    // Solid slopes count as ground at 69 degrees but not at 72. A door and an ordinary trigger
    // never do, while a trigger tagged Water does. The steep water at 80 degrees counts as ground
    // too and is the one case that sets IsInWater.
    const struct {
        Vec3 at;
        bool grounded, inWater;
    } cases[] = {{{20, 11.6f, 0}, true, false},  {{40, 11.9f, 0}, false, false}, {{60, 11.2f, 0}, false, false},
                 {{80, 11.2f, 0}, false, false}, {{100, 11.2f, 0}, true, false}, {{120, 12, 0}, true, true}};
    for (const auto& [at, grounded, inWater] : cases) {
        PutAt(at);
        // Called directly, before a frame can let the player fall or slide away from the spot
        // under test.
        Mover().CheckGround();
        EXPECT_EQ(Mover().IsGrounded, grounded) << at.x;
        EXPECT_EQ(Mover().IsInWater, inWater) << at.x;
    }
}

TEST_F(PlayerMover, KeepsItsFeetOnARampUpAndDown) {
    // It rises at 30 degrees from z 4 to a landing 6 high.
    StartInYard(R"([{at: [0, 3, 9.196], turn: [-30, 0, 0], BoxCollider: {size: [6, 1, 12], center: [0, -0.5, 0]}},
                    {at: [0, 3, 24.392], BoxCollider: {size: [6, 6, 20]}}])");
    const auto walkUntil = [&](float push, float z) {
        float greatestGap = 0;
        player.PushJoystick({0, push});
        EXPECT_TRUE(RunUntil([&] {
            // The height of the surface below the player, cut to the floor and the landing: at z 9
            // it is 5 * 0.577 = 2.89.
            const float ground = std::clamp((Where().z - 4) * std::tan(kPi / 6), 0.f, 6.f);
            greatestGap = std::max(greatestGap, Where().y - ground);
            // Multiplying by the push makes one condition serve both directions: past z when
            // walking forwards, before it when walking back.
            return (Where().z - z) * push > 0;
        }));
        player.ReleaseJoystick();
        return greatestGap;
    };
    EXPECT_LT(walkUntil(1, 9), 0.2f);
    EXPECT_LT(RunAndMeasurePeak(0.5f), 3.2f) << "stopping is no hop";
    const Vec3 halfWay = Where();
    RunSeconds(1);
    // The player stands on the slope without input for a second and must not slide down.
    EXPECT_LT(distance(Where(), halfWay), 0.05f);
    EXPECT_LT(walkUntil(1, 20), 0.2f);
    EXPECT_LT(walkUntil(-1, 0), 0.2f);
}

TEST_F(PlayerMover, FootstepsSoundOnlyWhileItTreadsTheGround) {
    StartInYard();
    EXPECT_FALSE(HearsFootsteps());
    player.SetKey(Key::W, true);
    // Each round needs steps to be heard first, then silence within 0.1 seconds of the
    // interruption. The 1.2 seconds at the start also give the previous interruption, such as the
    // jump, time to end.
    const auto expectBreak = [&](std::string_view why, const auto& interrupt, const auto& resume) {
        RunSeconds(1.2f);
        EXPECT_TRUE(HearsFootsteps()) << "before " << why;
        interrupt();
        RunSeconds(0.1f);
        EXPECT_FALSE(HearsFootsteps()) << why;
        resume();
    };
    expectBreak(
        "a jump", [&] { player.Tap("Jump"); }, [] {});
    expectBreak(
        "a pause", [] { Game().Pause(); }, [] { Game().Resume(); });
    expectBreak(
        "being held", [] { Me().SetCanMove(false); }, [] { Me().SetCanMove(true); });
    expectBreak(
        "being switched off", [] { Me().SetEnabled(false); }, [] { Me().SetEnabled(true); });
    // This one comes last because it lets go of the key that keeps the player walking through the
    // others.
    expectBreak(
        "standing", [&] { player.SetKey(Key::W, false); }, [] {});
}

// Frames and physics steps do not keep time, so a view that was not drawn between steps would move in fits.
TEST_F(PlayerMover, TheDrawnViewMovesAndTurnsEvenlyInEveryFrame) {
    StartInYard();
    player.PushJoystick({0, 1});
    const auto finger = player.PressAt({700, 450});
    Mat4 last{};
    for (int frame = 0; frame < 90; ++frame) {
        // At 5 pixels a frame the finger travels from x 700 to 1150 in 90 frames and so stays on
        // the screen.
        player.Move(finger, {5, 0});
        const Mat4 drawn = Rig().camera->Object().GetDrawMatrix();
        // The first frames are left out, as walking and turning need time to reach a steady rate.
        if (frame > 45) {
            const float degrees = 5.f / 1280 * 100 * Game().cameraConfig->GetSensitivityX();
            // Distance over frame time and speed is 1 when the drawn camera moves exactly as far
            // as the player should in that frame. The next check does the same for the angle,
            // expecting 5 / 1280 * 100 times the sensitivity in degrees.
            EXPECT_NEAR(distance(drawn[3], last[3]) / Time::GetDelta() / Me().GetSpeed(), 1, 0.03f) << frame;
            EXPECT_NEAR(Angle(Vec3(drawn[2]), Vec3(last[2])) / degrees, 1, 0.1f) << frame;
        }
        last = drawn;
    }
}

}  // namespace
}  // namespace fennick
