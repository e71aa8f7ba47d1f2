/*
 * Plays the game from outside: it looks at what the screens show and sends touches, keys and typed
 * text into the platform, running frames after each event so that the game can respond. A
 * control's name becomes a pixel through FindControls and FindTouchPoint, and WaitToReach polls
 * that pixel until it holds still. Touches of all kinds then end in Send, which takes the finger's
 * place from the shared map of fingers, so a finger has to be pressed before it is moved or
 * lifted. The joystick keeps a finger of its own down between pushes.
 */
#include "support/player.h"

#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "support/layout_check.h"

namespace fennick {
namespace {

using Shown = std::vector<ShownElement>;

// Both limits are held against the component's own alpha times the element's tint: a text of alpha
// 0.5 under a tint of 0.08 comes to 0.04, which counts as unseen.
constexpr float kFaintestAlpha = 0.05f;
constexpr float kSolidAlpha = 0.99f;

// A see-through image, or one that does not block, hides nothing here, so text behind a
// half-transparent shade still counts as readable.
bool IsSolidCover(const ShownElement& item, Vec2 point) {
    const Ref<Image> image = item.element->Find<Image>();
    return image && image->IsEnabled() && image->color.a * item.look.tint.a >= kSolidAlpha && image->blocks &&
           item.Covers(point);
}

/// The element's text, if a person could read it.
std::optional<std::string> Read(const Shown& shown, Shown::const_iterator item) {
    const Ref<Text> text = item->element->Find<Text>();
    if (!text || !text->IsEnabled() || text->color.a * item->look.tint.a < kFaintestAlpha) return std::nullopt;
    // Only the part of the letters inside the clip counts, and its centre stands for the whole:
    // text with a covered edge is still read, while text covered at that centre is not.
    const Rect letters = Transformed(text->GetTextRect(), item->look.matrix).Intersection(*item->look.clip);
    const auto hides = [&](const ShownElement& later) { return IsSolidCover(later, letters.GetCenter()); };
    if (letters.IsEmpty() || std::any_of(item + 1, shown.end(), hides)) return std::nullopt;
    return text->GetPlainText();
}

/// The shown controls that go by this name, the frontmost first.
std::vector<Ref<SceneObject>> FindControls(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const ShownElement& item : Screens::GetShown()) {
        const Ref<Text> text = item.element->Find<Text>();
        // The added slash makes the match start at a whole path part: "Close" finds "Shop/Close"
        // but not "Shop/Disclose".
        const bool named = ("/" + item.element->Object().GetPath()).ends_with(fmt::format("/{}", name));
        if (!named && !(text && text->GetPlainText() == name)) continue;
        // The name may belong to a label inside the control, so the search climbs to whatever
        // listens for the pointer. A match with no listener above it is dropped.
        const Ref<Component> control = item.element->Object().FindInParents<PointerListener>().As<Component>();
        if (control) found.insert(found.begin(), control->Object());
    }
    return found;
}

// Goes past a control that is switched off or out of reach to the next of the same name, so a
// covered "Close" does not stop the player from using another one.
std::optional<Vec2> FindTouchPoint(std::string_view name) {
    for (const Ref<SceneObject>& control : FindControls(name)) {
        const Ref<Button> button = control->Find<Button>();
        if (button && !button->interactable) continue;
        if (std::optional<Vec2> point = Screens::FindTouchPoint(*control)) return point;
    }
    return std::nullopt;
}

// Speaks for the frontmost match only, and rules out the causes in turn: nothing of that name,
// nothing touchable at its centre, something else on top, and last the control itself, which
// leaves only its being switched off.
std::string ExplainUnreachable(std::string_view name) {
    const std::vector<Ref<SceneObject>> controls = FindControls(name);
    if (controls.empty()) return "no such control is shown";
    const Ref<Element> element = controls[0]->Find<Element>();
    const Shown shown = Screens::GetShown();
    const ShownElement* top = element ? Screens::FindTouched(shown, element->GetScreenRect().GetCenter()) : nullptr;
    if (!top) return "it is off the screen, masked or lets touches through";
    return top->element == element ? "it is switched off" : "it is under " + top->element->Object().GetPath();
}

}  // namespace

std::vector<std::string> TestPlayer::ReadScreen() const {
    const Shown shown = Screens::GetShown();
    std::vector<std::string> texts;
    for (auto item = shown.begin(); item != shown.end(); ++item) {
        if (const std::optional<std::string> text = Read(shown, item)) texts.push_back(*text);
    }
    return texts;
}

bool TestPlayer::Sees(std::string_view text) const {
    return std::ranges::any_of(ReadScreen(),
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool TestPlayer::WaitToSee(std::string_view text, float seconds) {
    return game.RunUntil([&] { return Sees(text); }, seconds);
}

bool TestPlayer::CanTouch(std::string_view control) const { return FindTouchPoint(control).has_value(); }

Vec2 TestPlayer::WaitToReach(std::string_view control) {
    // A control that is still sliding or growing into place would slip from under the finger.
    std::optional<Vec2> point;
    // Each check swaps in a fresh point and compares it with the one before, so it takes two
    // sightings in a row less than a pixel apart. Losing sight of the control starts the count
    // again.
    const auto isSteady = [&] {
        const std::optional<Vec2> before = std::exchange(point, FindTouchPoint(control));
        return point && before && distance(*point, *before) < 1;
    };
    // A control that is still moving when patience ends is touched at its last known point; the
    // error is for one that has no point at that moment.
    if (game.RunUntil(isSteady, patienceSeconds) || point) return *point;
    throw Error("the player cannot touch '{}': {}. The screen reads {}", control, ExplainUnreachable(control),
                testing::PrintToString(ReadScreen()));
}

void TestPlayer::Tap(std::string_view control) { TapAt(WaitToReach(control)); }

void TestPlayer::TapAt(Vec2 pixel) { Lift(PressAt(pixel)); }

void TestPlayer::Hold(std::string_view control, float seconds) {
    const Finger finger = Press(control);
    game.RunSeconds(seconds);
    Lift(finger);
}

void TestPlayer::Drag(std::string_view control, Vec2 by, float seconds) {
    const Finger finger = Press(control);
    Move(finger, by, seconds);
    Lift(finger);
}

// Fractions are scaled by the screen size: on a 1280x720 screen, (0.5, 0.5) is the pixel (640,
// 360).
void TestPlayer::Swipe(Vec2 from, Vec2 to, float seconds) {
    const Finger finger = PressAt(from * Screens::GetSize());
    Move(finger, (to - from) * Screens::GetSize(), seconds);
    Lift(finger);
}

TestPlayer::Finger TestPlayer::Press(std::string_view control) { return PressAt(WaitToReach(control)); }

TestPlayer::Finger TestPlayer::PressAt(Vec2 pixel) {
    const Finger finger = nextFinger++;
    // The place must be stored before Send, which looks it up there.
    fingers[finger] = pixel;
    Send(finger, TouchPhase::Began);
    return finger;
}

// The mouse has one fixed number instead of a new one for each press, so Move and Lift work on it
// as on a finger, but it can hold only one press at a time.
TestPlayer::Finger TestPlayer::PressMouseAt(Vec2 pixel) {
    fingers[kMouseFinger] = pixel;
    Send(kMouseFinger, TouchPhase::Began);
    return kMouseFinger;
}

void TestPlayer::Move(Finger finger, Vec2 by, float seconds) {
    const Vec2 start = fingers.at(finger);
    // At least one step is made, so a move of zero seconds still sends one event, straight to the
    // end.
    const int steps = std::max(RoundToInt(seconds / Clock::kFixedFrameSeconds), 1);
    for (int step = 1; step <= steps; ++step) {
        // Reckoned from the start each time, so rounding does not add up and the last step lands
        // on start + by. Four steps of a 40 pixel move stand at 10, 20, 30 and 40.
        fingers[finger] = start + by * (static_cast<float>(step) / steps);
        Send(finger, TouchPhase::Moved);
    }
}

void TestPlayer::Lift(Finger finger) {
    // Sent before the finger is forgotten, since Send still needs its last place.
    Send(finger, TouchPhase::Ended);
    fingers.erase(finger);
}

void TestPlayer::Send(Finger finger, TouchPhase phase) {
    game.platform->Inject(TouchEvent{finger, phase, fingers.at(finger)});
    game.RunFrames();
}

void TestPlayer::PushJoystick(Vec2 direction) {
    const Ref<Joystick> joystick = Joystick::GetInstance();
    if (!joystick) throw Error("there is no joystick");
    // When the game has reset the stick, a person lifts the thumb and puts it down again.
    if (!joystick->IsHeld()) ReleaseJoystick();
    if (!joystickFinger) {
        // The centre is kept from the first touch, because later pushes are measured from it and
        // not from where the thumb is by then.
        joystickCenter = WaitToReach(joystick->Object().GetPath());
        joystickFinger = PressAt(joystickCenter);
    }
    // With a reach of 50 units at 2 pixels a unit, a full push right puts the thumb 100 pixels
    // right of the centre. A full push left after that moves it by -200.
    const Vec2 wanted = joystickCenter + direction * joystick->reach * Screens::GetPixelsPerUnit();
    Move(*joystickFinger, wanted - fingers.at(*joystickFinger));
}

void TestPlayer::ReleaseJoystick() {
    // The stored finger is emptied before the lift runs frames, and a release with no thumb down
    // does nothing.
    if (joystickFinger) Lift(*std::exchange(joystickFinger, std::nullopt));
}

void TestPlayer::Walk(Vec2 direction, float seconds) {
    PushJoystick(direction);
    game.RunSeconds(seconds);
    ReleaseJoystick();
}

// SetKey runs frames after each change, so the press and the release reach the game apart.
void TestPlayer::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void TestPlayer::SetKey(Key key, bool down) {
    game.platform->Inject(KeyEvent{key, down});
    game.RunFrames();
}

void TestPlayer::Type(std::string_view text) {
    while (!text.empty()) {
        // Cuts off one whole character, which may be several bytes long, so that no event carries
        // half of one.
        const std::string character(text.substr(0, GetCharacterLength(text)));
        text.remove_prefix(character.size());
        if (character == "\b") {
            TapKey(Key::Backspace);
        } else {
            game.platform->Inject(TextEvent{character});
            game.RunFrames();
        }
    }
}

std::vector<std::string> TestPlayer::FindLayoutFaults() {
    const PixelSize original = Screens::GetSize();
    std::vector<std::string> faults;
    // At these sizes a layout unit is a pixel.
    for (const PixelSize& size : {PixelSize(1280, 960), PixelSize(1680, 720), PixelSize(1280, 720)}) {
        game.platform->Inject(ResizeEvent{size});
        // The screens need a frame at the new size before their faults are listed.
        game.RunFrames();
        for (const std::string& fault : ListLayoutFaults())
            faults.push_back(fmt::format("{}x{}: {}", size.x, size.y, fault));
    }
    game.platform->Inject(ResizeEvent{original});
    game.RunFrames();
    return faults;
}

void TestPlayer::CheckLayout() {
    // ADD_FAILURE lets the test go on, so one call reports all the faults found and not just the
    // first.
    for (const std::string& fault : FindLayoutFaults()) ADD_FAILURE() << fault;
}

}  // namespace fennick
