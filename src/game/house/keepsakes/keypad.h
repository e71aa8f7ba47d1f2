#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace fennick {

class Button;
class Text;

/// One digit of the code as it is typed.
struct CodeSlot {
    static void Describe(Schema<CodeSlot>& schema);

    /// "_" while empty.
    void Display() const;

    Ref<Text> txtDisplay;
    int key = -1;
    bool isEmpty = true;
};

/// The number pad that a locked thing opens. It reports once, when the last slot is filled, to whoever opened it.
class Keypad : public Component {
public:
    static void Describe(Schema<Keypad>& schema);

    /// Showing it sets the code to match and empties the slots.
    void Toggle(bool isOn, int expected);
    /// Takes the place of the caller before, so that a result goes only to the thing that asked for it.
    void SetDoneAction(CallbackWith<bool> action);
    void Refresh();
    void AddToSlot(int key);
    /// The slots' digits read as one number, so that leading zeros drop away.
    int GetCode() const;

    std::vector<Ref<Button>> arrBtnNumeric;
    std::vector<CodeSlot> codeSlots;
    int code = 1234;

private:
    void OnFirstFrame() override { SetUp(); }
    void SetUp();

    bool isStart = false;
    /// Between the last digit and the next opening, taps do nothing.
    bool isDone = false;
    CallbackWith<bool> onDoneKeypad;
};

}  // namespace fennick
