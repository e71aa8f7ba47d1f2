/*
 * Spreads a list of usable objects over a fixed set of floating buttons, one each in order, and
 * hides the buttons left over. Each attach call rewrites the whole set, so nothing of the last
 * assignment remains, and an empty list clears it. The buttons need Initialize before they react
 * to taps.
 */
#include "game/house/input/field_input_handler.h"

#include "engine/scene/schema.h"
#include "game/house/input/field_interact_button.h"

namespace fennick {

CONTENT_TYPE(FieldInputHandler);

void FieldInputHandler::Describe(Schema<FieldInputHandler>& schema) {
    schema.Required("fieldInteractButtons", &FieldInputHandler::fieldInteractButtons);
    schema.AfterLoad([](const FieldInputHandler& handler) {
        if (handler.fieldInteractButtons.empty()) throw Error("there must be at least one field button");
    });
}

void FieldInputHandler::Initialize() {
    for (const Ref<FieldInteractButton>& button : fieldInteractButtons) button->Initialize();
}

void FieldInputHandler::AttachObjectToButton(const Ref<InteractableObject>& interactableObject) {
    AttachObjectsToButtons({interactableObject});
}

void FieldInputHandler::AttachObjectsToButtons(const std::vector<Ref<InteractableObject>>& objects) {
    // With 3 buttons and 2 objects, the last button is emptied and hidden. With 5 objects, the
    // last 2 get no button.
    for (size_t i = 0; i < fieldInteractButtons.size(); ++i) {
        const bool isUsed = i < objects.size();
        // Set before the button is shown, since this also moves it over its new object.
        fieldInteractButtons[i]->SetAttachedObject(isUsed ? objects[i] : nullptr);
        fieldInteractButtons[i]->Toggle(isUsed);
    }
}

Ref<FieldInteractButton> FieldInputHandler::TryGetFieldInteractButton() const {
    for (const Ref<FieldInteractButton>& button : fieldInteractButtons) {
        if (!button->attachedInteractableObject) return button;
    }
    return nullptr;
}

Ref<FieldInteractButton> FieldInputHandler::TryGetFieldInteractButton(
    const Ref<InteractableObject>& targetObject) const {
    // Walks backwards to reach the last match first. An empty targetObject matches buttons with
    // nothing attached, so it gives the last free one.
    for (auto button = fieldInteractButtons.rbegin(); button != fieldInteractButtons.rend(); ++button) {
        if ((*button)->attachedInteractableObject == targetObject) return *button;
    }
    return nullptr;
}

}  // namespace fennick
