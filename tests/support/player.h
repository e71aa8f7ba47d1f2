#pragma once

#include "support/game_test.h"

namespace fennick {

/// Plays as a person would: by what the screens show, with fingers and keys that go through the platform.
///
/// A control is named by the text on it, by its object's name, or by the end of its path ("Shop/Close"). The player
/// waits a moment for it, and raises an error that says why if no finger could reach it. Every action runs frames.
class TestPlayer {
public:
    using Finger = int;

    explicit TestPlayer(GameTest& game) : game(game) {}

    /// Whether this is part of a text on the screen, outside masks and not behind a solid cover. Tags do not count.
    bool Sees(std::string_view text) const;
    [[nodiscard]] bool WaitToSee(std::string_view text, float seconds = 10);
    /// Every text that `Sees` would find.
    std::vector<std::string> ReadScreen() const;
    bool CanTouch(std::string_view control) const;

    void Tap(std::string_view control);
    void TapAt(Vec2 pixel);
    void Hold(std::string_view control, float seconds);
    /// By so many pixels.
    void Drag(std::string_view control, Vec2 by, float seconds = 0.3f);
    /// Between two points in fractions of the screen: for looking about.
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.3f);

    // A finger that stays down while the player does other things.
    Finger Press(std::string_view control);
    Finger PressAt(Vec2 pixel);
    /// The mouse's button, which a desktop player holds to drag.
    Finger PressMouseAt(Vec2 pixel);
    void Move(Finger finger, Vec2 by, float seconds = 0);
    void Lift(Finger finger);

    /// Keeps it pushed, right and up, until the next push or the release. A length of 1 is a full push.
    void PushJoystick(Vec2 direction);
    void ReleaseJoystick();
    void Walk(Vec2 direction, float seconds);

    void TapKey(Key key);
    void SetKey(Key key, bool down);
    /// A '\b' is a backspace.
    void Type(std::string_view text);

    /// What is wrong with the screens as they stand, at 4:3, 16:9 and 21:9: something off the screen, clipped text,
    /// overlapping buttons, a touch target under 64 pixels. Four frames pass meanwhile.
    std::vector<std::string> FindLayoutFaults();
    /// Fails the test for each of those.
    void CheckLayout();

    /// How long the player waits for a control to be reachable.
    float patienceSeconds = 2;

private:
    Vec2 WaitToReach(std::string_view control);
    void Send(Finger finger, TouchPhase phase);

    GameTest& game;
    std::map<Finger, Vec2> fingers;
    Finger nextFinger = 0;
    std::optional<Finger> joystickFinger;
    Vec2 joystickCenter;
};

/// A game test with someone to play it.
class PlayTest : public GameTest {
public:
    TestPlayer player{*this};
};

}  // namespace fennick
