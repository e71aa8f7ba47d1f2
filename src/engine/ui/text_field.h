#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

class Text;

/// One line that the player types. A tap starts the editing; Enter, Escape or a touch elsewhere ends it.
/// Meanwhile keys press no controls.
class TextField : public Widget, public PointerListener {
public:
    static void Describe(Schema<TextField>& schema);

    const std::string& GetText() const;
    /// Cuts it to the longest length. No event is raised.
    void SetText(std::string_view text);

    void BeginEditing();
    void EndEditing();

    /// In characters.
    int maxLength = 24;
    Event<std::string> onChanged;
    Event<std::string> onEditingEnded;

private:
    void OnDisable() override { EndEditing(); }
    void OnPointerClick(const Pointer&) override { BeginEditing(); }
    void Animate(float realSeconds) override;
    void ReadInput();
    void Type(std::string_view typed);

    /// The field that has the keyboard.
    static inline Ref<TextField> focused;

    Ref<Text> label;
    /// Shown while the field is empty and at rest.
    Ref<SceneObject> placeholder;
    /// A child of the label.
    Ref<Element> caret;
    bool editing = false;
    /// The touch or key that began the editing must not end it.
    bool justBegun = false;
    float blinkSeconds = 0;
};

}  // namespace fennick
