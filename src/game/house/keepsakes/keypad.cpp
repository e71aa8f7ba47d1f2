/*
 * Collects digits from the buttons into slots, left to right, and compares the number they form
 * with the expected code. Toggle sets that code and clears the slots; the tap that fills the last
 * slot hides the pad and reports right or wrong. SetDoneAction has to be called for each opening,
 * as the action is given up once used.
 */
#include "game/house/keepsakes/keypad.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(Keypad);

void CodeSlot::Describe(Schema<CodeSlot>& schema) { schema.Required("txtDisplay", &CodeSlot::txtDisplay); }

void CodeSlot::Display() const { txtDisplay->text = isEmpty ? "_" : fmt::format("{}", key); }

void Keypad::Describe(Schema<Keypad>& schema) {
    schema.Required("arrBtnNumeric", &Keypad::arrBtnNumeric);
    schema.Required("codeSlots", &Keypad::codeSlots);
    schema.Field("code", &Keypad::code);
}

void Keypad::SetUp() {
    // Reached from both the first frame and Refresh, whichever comes first. A second pass would
    // add the listeners again, and one tap would then fill two slots.
    if (isStart) return;
    isStart = true;
    for (CodeSlot& slot : codeSlots) {
        slot.isEmpty = true;
        slot.key = -1;
    }
    for (size_t digit = 0; digit < arrBtnNumeric.size(); ++digit) {
        // A button's place in the list is its digit: the first types 0, the fourth 3.
        arrBtnNumeric[digit]->onClick.Add(this, [this, digit] {
            SoundController::Instance->PlaySoundButton();
            AddToSlot(static_cast<int>(digit));
        });
    }
}

void Keypad::Toggle(bool isOn, int expected) {
    if (isOn) {
        code = expected;
        Refresh();
    }
    SetActive(isOn);
}

void Keypad::SetDoneAction(CallbackWith<bool> action) { onDoneKeypad = std::move(action); }

void Keypad::Refresh() {
    SetUp();
    isDone = false;
    for (CodeSlot& slot : codeSlots) {
        slot.isEmpty = true;
        slot.key = -1;
        slot.Display();
    }
}

void Keypad::AddToSlot(int key) {
    if (isDone) return;
    const auto empty = std::ranges::find_if(codeSlots, &CodeSlot::isEmpty);
    if (empty == codeSlots.end()) return;
    empty->key = key;
    empty->isEmpty = false;
    empty->Display();
    // The first empty slot being the last one means that all are filled. With four slots, the
    // first three taps return here.
    if (std::next(empty) != codeSlots.end()) return;

    isDone = true;
    SetActive(false);
    const bool isRight = GetCode() == code;
    Log::Error("{}", isRight ? "RIGHT CODE" : "WRONG CODE");
    // Handed over before the call, which may open the pad again for someone else.
    const CallbackWith<bool> report = std::exchange(onDoneKeypad, {});
    report(isRight);
}

int Keypad::GetCode() const {
    constexpr int kLargestFiller = 99;
    std::string digits;
    for (const CodeSlot& slot : codeSlots) {
        // AddToSlot asks only when every slot is filled, so the random filler matters just to a
        // caller that reads a half-typed code. Slots 0, 4, 2, 7 give "0427" and so 427, which is
        // how an expected code with a leading zero must be stored.
        digits += fmt::format("{}", slot.isEmpty ? Random::Range(0, kLargestFiller + 1) : slot.key);
    }
    return digits.empty() ? 0 : std::stoi(digits);
}

}  // namespace fennick
