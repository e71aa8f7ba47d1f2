/*
 * Injects window events a frame at a time and checks what the InputSnapshot shows of them. Touches
 * writes each finger as one phrase: "0 Ended 8-2" is finger 0 at x 8, moved by -2 since the frame
 * before. Events that cannot share a frame are spread over the following ones, in order.
 */
#include "platform/input_snapshot.h"

#include "platform/platform_fixture.h"
#include "platform/window.h"

namespace fennick {
namespace {

using enum TouchPhase;

class PlatformInput : public PlatformFixture {
protected:
    PlatformInput() { Start(); }

    const InputSnapshot& Input() const { return platform->GetInput(); }

    /// Runs a frame and describes its touches as "finger phase x+delta".
    std::string Touches(std::initializer_list<WindowEvent> events = {}) {
        Frame(events);
        std::string text;
        for (const Touch& touch : Input().GetTouches()) {
            text += fmt::format("{}{} {} {}{:+}", text.empty() ? "" : ", ", touch.finger, touch.phase, touch.position.x,
                                touch.delta.x);
        }
        return text;
    }

    static TouchEvent At(int finger, TouchPhase phase, float x) { return {finger, phase, {x, 0}}; }
};

TEST_F(PlatformInput, FingersGoThroughTheirPhasesIndependently) {
    // Finger 9 never began, so its move is dropped.
    EXPECT_EQ(Touches({At(9, Moved, 1), At(0, Began, 10)}), "0 Began 10+0");
    EXPECT_EQ(Touches({At(1, Began, 50)}), "0 Stationary 10+0, 1 Began 50+0");
    // Two moves in one frame become one: from 50 by way of 53 to 57 is +7. An end moves the finger
    // too, here from 10 to 8.
    EXPECT_EQ(Touches({At(1, Moved, 53), At(1, Moved, 57), At(0, Ended, 8)}), "0 Ended 8-2, 1 Moved 57+7");
    EXPECT_EQ(Touches(), "1 Stationary 57+0");
    // A second beginning for a finger still down first cancels the old touch where it was; the new
    // one waits a frame.
    EXPECT_EQ(Touches({At(1, Began, 5)}), "1 Cancelled 57+0");
    EXPECT_EQ(Touches(), "1 Began 5+0");
}

TEST_F(PlatformInput, TapsQuickerThanAFrameAreNotLost) {
    EXPECT_EQ(Touches({At(0, Began, 1), At(0, Moved, 2), At(0, Ended, 3), At(0, Began, 7), At(0, Ended, 7)}),
              "0 Began 1+0");
    // The move to 2 and the end at 3 are folded together, so the change is 3 - 1 = +2.
    EXPECT_EQ(Touches(), "0 Ended 3+2");
    EXPECT_EQ(Touches(), "0 Began 7+0");
    EXPECT_EQ(Touches(), "0 Ended 7+0");
    EXPECT_EQ(Touches(), "");

    // Pressed and released within one frame, the key counts as held for that frame and as released
    // in the next.
    Frame({KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}});
    EXPECT_TRUE(Input().WasPressed(Key::Space) && Input().IsHeld(Key::Space));
    Poll();
    EXPECT_TRUE(Input().WasReleased(Key::Space) && !Input().IsHeld(Key::Space));
    Poll();
    EXPECT_FALSE(Input().WasReleased(Key::Space));
}

TEST_F(PlatformInput, TheFirstFrameAfterMinimisingSeesEverythingLetGo) {
    Frame({At(0, Began, 4), KeyEvent{Key::W, true}});
    Frame({MinimiseEvent{}});
    Poll(5);
    EXPECT_EQ(Touches({RestoreEvent{}}), "0 Cancelled 4+0");
    EXPECT_TRUE(Input().WasReleased(Key::W));
}

TEST_F(PlatformInput, TypingArrivesInOrderOnlyWhileTextInputIsOn) {
    Frame({TextEvent{"w"}});
    EXPECT_EQ(Input().GetTypedText(), "");
    platform->GetWindow().SetTextInput(true);
    Frame({TextEvent{"Zo"}, KeyEvent{Key::Backspace, true}, TextEvent{"ë"}});
    EXPECT_EQ(Input().GetTypedText(), "Zo\bë");
    // The key was not released since the last frame, so it types again without counting as
    // pressed.
    Frame({KeyEvent{Key::Backspace, true}});
    EXPECT_EQ(Input().GetTypedText(), "\b");
    EXPECT_FALSE(Input().WasPressed(Key::Backspace)) << "a repeat is not a press";
}

}  // namespace
}  // namespace fennick
