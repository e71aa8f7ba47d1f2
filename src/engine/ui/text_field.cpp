/*
 * Edits a label's text from the typed input that is polled each frame. BeginEditing takes the
 * keyboard from the field that had it, Animate feeds the input to Type while editing lasts, and
 * EndEditing gives the keyboard back and raises the result. The label holds the text itself, so
 * there is no second copy to keep in step.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

constexpr float kBlinkPeriodSeconds = 1;
constexpr float kCaretGapUnits = 3;

/// The bytes that the first characters take.
size_t MeasureCharacters(std::string_view text, int count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += GetCharacterLength(text.substr(end));
    return end;
}

void EraseLastCharacter(std::string& text) {
    size_t last = 0;
    // Walks from the start, since a character's length is read from its first byte. An empty text
    // stays empty.
    for (size_t next = 0; next < text.size(); next += GetCharacterLength(std::string_view(text).substr(next)))
        last = next;
    text.resize(last);
}

}  // namespace

CONTENT_TYPE(TextField);

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Widget>();
    schema.Required("label", &TextField::label);
    schema.Field("placeholder", &TextField::placeholder);
    schema.Field("caret", &TextField::caret);
    schema.Field("maxLength", &TextField::maxLength);
    schema.Field("onChanged", &TextField::onChanged);
    schema.Field("onEditingEnded", &TextField::onEditingEnded);
    schema.Operation("BeginEditing", &TextField::BeginEditing);
    schema.AfterLoad([](TextField& field) { field.label->rich = false; });
}

const std::string& TextField::GetText() const { return label->text; }

void TextField::SetText(std::string_view text) {
    label->text = std::string(text.substr(0, MeasureCharacters(text, maxLength)));
}

void TextField::BeginEditing() {
    if (editing || !IsRunning()) return;
    // The other field has to end first, because ending turns text input off and would undo the
    // call below.
    if (focused) focused->EndEditing();
    focused = this;
    editing = justBegun = true;
    blinkSeconds = 0;
    Platform::Current().GetWindow().SetTextInput(true);
}

void TextField::EndEditing() {
    // The flag falls before the event is raised, so ending again from a handler, or disabling a
    // field at rest, does nothing.
    if (!std::exchange(editing, false)) return;
    Platform::Current().GetWindow().SetTextInput(false);
    onEditingEnded.Raise(std::string(GetText()));
}

void TextField::Animate(float realSeconds) {
    if (editing && !std::exchange(justBegun, false)) ReadInput();
    // Handlers called while reading input may have stopped this field.
    if (!IsRunning()) return;
    blinkSeconds = Repeat(blinkSeconds + realSeconds, kBlinkPeriodSeconds);
    if (placeholder) placeholder->SetActive(!editing && GetText().empty());
    if (!caret) return;
    caret->SetActive(editing && blinkSeconds < kBlinkPeriodSeconds / 2);
    caret->Object().SetLocalPosition({PointIn(label->GetTextRect(), {1, 0.5f}) + Vec2(kCaretGapUnits, 0), 0});
}

void TextField::ReadInput() {
    const InputSnapshot& input = Platform::Current().GetInput();
    // Typing comes before the checks for the end, so letters that arrive in the same frame as
    // Enter still count.
    Type(input.GetTypedText());
    const bool touchedElsewhere = std::ranges::any_of(input.GetTouches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetElement().Contains(touch.position);
    });
    if (touchedElsewhere || input.WasPressed(Key::Enter) || input.WasPressed(Key::Escape)) EndEditing();
}

void TextField::Type(std::string_view typed) {
    std::string text = GetText();
    for (const char byte : typed) {
        if (byte == '\b') EraseLastCharacter(text);
        // Without the cast, bytes from 128 on could be negative and letters beyond ASCII would be
        // dropped.
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    }
    // Cutting after the whole batch lets a later backspace count: in a full field, a letter and a
    // backspace together leave the text as it was.
    text.resize(MeasureCharacters(text, maxLength));
    if (text == GetText()) return;
    label->text = text;
    // Restarting the blink keeps the caret visible during typing.
    blinkSeconds = 0;
    onChanged.Raise(text);
}

}  // namespace fennick
