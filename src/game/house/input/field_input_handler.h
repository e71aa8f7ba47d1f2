#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class FieldInteractButton;
class InteractableObject;

/// Shares a fixed set of floating buttons among the things that the pet could use.
class FieldInputHandler : public Component {
public:
    static void Describe(Schema<FieldInputHandler>& schema);

    void Initialize();
    void UnattachObject() { AttachObjectsToButtons({}); }
    void AttachObjectToButton(const Ref<InteractableObject>& interactableObject);
    /// In order, for as long as the buttons last. The rest of the buttons are hidden.
    void AttachObjectsToButtons(const std::vector<Ref<InteractableObject>>& objects);

    /// The first button that is free, or empty.
    Ref<FieldInteractButton> TryGetFieldInteractButton() const;
    /// The last button that follows this object, or empty.
    Ref<FieldInteractButton> TryGetFieldInteractButton(const Ref<InteractableObject>& targetObject) const;

private:
    std::vector<Ref<FieldInteractButton>> fieldInteractButtons;
};

}  // namespace fennick
