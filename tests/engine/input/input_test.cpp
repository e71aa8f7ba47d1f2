/*
 * Presses, moves and lifts simulated fingers and keys on a small interface, then compares the
 * joystick's input and the events a probe has written down. A press takes the next finger number
 * even after earlier fingers were lifted, which is why the expected texts name finger 0, 1 or 2.
 * Keys reach the probe through its Hotkey as pointers too. Tests empty the probe's list with
 * std::exchange between steps, so that each comparison covers one step.
 */
#include "engine/input/input.h"

#include "engine/input/joystick.h"
#include "engine/scene/schema.h"
#include "support/player.h"

namespace fennick {
namespace {

using testing::ElementsAre;

/// Notes what fingers do to it.
class FingerProbe : public Component, public PointerListener {
public:
    std::vector<std::string> events;

private:
    void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
    void OnPointerClick(const Pointer& pointer) override { Note("click", pointer); }
    // Pointers numbered above kMouseFinger come from keys. They are noted without a number, so
    // expectations need not know it.
    void Note(std::string_view what, const Pointer& pointer) {
        events.push_back(pointer.finger > kMouseFinger ? fmt::format("{} key", what)
                                                       : fmt::format("{} {}", what, pointer.finger));
    }
};

// Lets the YAML below attach the probe by its name.
CONTENT_TYPE(FingerProbe);

class TouchControls : public PlayTest {
public:
    TouchControls() {
        LoadYaml(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Stick, template: theme/joystick, active: false}
    - {name: Jump, FingerProbe: {}, Hotkey: {key: Space}, Element: {anchor: bottom-right, size: 100}}
    - {name: Popup, template: theme/popup, active: false}
)");
        // The joystick is found while still hidden and is then shown; the popup stays hidden until
        // a test opens it.
        stick = Joystick::GetInstance();
        stick->SetActive(true);
        jump = At<FingerProbe>("Hud/Jump");
    }

    Ref<Joystick> stick;
    Ref<FingerProbe> jump;
};

TEST_F(TouchControls, OneCanWalkLookAndJumpAtOnce) {
    const Vec3 rest = ObjectAt("**/Base")->GetPosition();
    player.PushJoystick({0, 3});
    const TestPlayer::Finger look = player.PressAt({900, 400});
    player.Tap("Jump");
    // A push of 3 is cut to length 1. The joystick has finger 0, the look finger 1, and the tap
    // therefore 2.
    EXPECT_EQ(stick->GetInput(), Vec2(0, 1));
    EXPECT_THAT(jump->events, ElementsAre("down 2", "up 2", "click 2"));

    EXPECT_TRUE(Input::IsOverInterface(0));
    player.Move(look, {-600, 0});
    EXPECT_FALSE(Input::IsOverInterface(look));
    // Moves are relative: from (900, 400) by way of (300, 400) to (1230, 50). The answer follows
    // where the finger is now, not where it went down.
    player.Move(look, {930, -350});
    EXPECT_TRUE(Input::IsOverInterface(look));

    stick->Reset();
    // Finger 0 is still down, but after Reset its movement must not steer until the joystick is
    // pushed anew.
    player.Move(0, {50, 0});
    EXPECT_EQ(stick->GetInput(), Vec2(0));
    EXPECT_EQ(ObjectAt("**/Base")->GetPosition(), rest);
    player.PushJoystick({-0.5f, 0});
    EXPECT_EQ(stick->GetInput(), Vec2(-0.5f, 0));
    stick->SetActive(false);
    EXPECT_EQ(stick->GetInput(), Vec2(0));
}

TEST_F(TouchControls, KeysWorkOnlyWhatAFingerCouldReach) {
    player.SetKey(Key::W, true);
    player.SetKey(Key::D, true);
    player.TapKey(Key::Space);
    // Two keys held together give a diagonal of length 1, about (0.71, 0.71), not a faster walk.
    EXPECT_EQ(stick->GetInput(), Normalized(Vec2(1, 1)));
    EXPECT_THAT(std::exchange(jump->events, {}), ElementsAre("down key", "up key", "click key"));

    player.SetKey(Key::Space, true);
    // The popup opens while Space is held: the probe still gets its "up" but no click, and the
    // next tap does not reach it at all.
    ObjectAt("Hud/Popup")->SetActive(true);
    player.SetKey(Key::Space, false);
    player.TapKey(Key::Space);
    // W and D are still down, but the popup covers the joystick as well.
    EXPECT_EQ(stick->GetInput(), Vec2(0));

    ObjectAt("Hud/Popup")->SetActive(false);
    jump->SetActive(false);
    player.TapKey(Key::Space);
    EXPECT_THAT(jump->events, ElementsAre("down key", "up key"));
    // With the popup gone the held keys steer again without a new press.
    EXPECT_NE(stick->GetInput(), Vec2(0));
}

TEST_F(TouchControls, AFloatingButtonIsTappedButLetsGoOfAFingerThatSlides) {
    LoadYaml(
        "[{name: Over, Canvas: {}, children: [{name: Spot, FingerProbe: {}, Button: {passesDrags: true}, "
        "Element: {size: 68}}]}]");
    const Ref<FingerProbe> spot = At<FingerProbe>("Over/Spot");
    player.Tap("Spot");
    EXPECT_THAT(std::exchange(spot->events, {}), ElementsAre("down 0", "up 0", "click 0"));

    const TestPlayer::Finger slide = player.Press("Spot");
    EXPECT_TRUE(Input::IsOverInterface(slide));
    player.Move(slide, {6, 0});
    EXPECT_FALSE(Input::HasLetGo(slide)) << "a finger that wobbles still taps";
    // The finger is now 36 from where it went down, which is a slide and no longer a wobble.
    player.Move(slide, {30, 0});
    EXPECT_TRUE(Input::HasLetGo(slide));
    EXPECT_FALSE(Input::IsOverInterface(slide)) << "the view under it takes the finger";
    // Back on the starting spot, it must still not click: having let go lasts until the finger is
    // lifted.
    player.Move(slide, {-36, 0});
    player.Lift(slide);
    EXPECT_THAT(spot->events, ElementsAre("down 1", "up 1")) << "what was let go does not click";
    EXPECT_FALSE(Input::HasLetGo(slide));
}

}  // namespace
}  // namespace fennick
