#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class TouchButton;

/// The pet's context buttons: which are shown, and which has just been pressed.
/// A button that the screen does not have is never pressed, and showing it does nothing.
class InputHandler : public Component {
public:
    /// `NONE` names no button.
    NESTED_NAMED_ENUM(ButtonFlag, GRAB, THROW, ATTACK, INTERACT, EAT, DIG, COLLECT, NONE);

    static inline Ref<InputHandler> Instance;

    static void Describe(Schema<InputHandler>& schema);

    bool GetGrabInputDown() const { return IsPressed(ButtonFlag::GRAB); }
    bool GetThrowInputDown() const { return IsPressed(ButtonFlag::THROW); }
    bool GetAttackInputDown() const { return IsPressed(ButtonFlag::ATTACK); }
    bool GetInteractInputDown() const { return IsPressed(ButtonFlag::INTERACT); }
    bool GetEatInputDown() const { return IsPressed(ButtonFlag::EAT); }
    bool GetDigInputDown() const { return IsPressed(ButtonFlag::DIG); }
    bool GetCollectInputDown() const { return IsPressed(ButtonFlag::COLLECT); }
    Vec2 GetMoveInput() const;
    Vec2 GetLookInput() const;

    Ref<TouchButton> GetButton(ButtonFlag btnFlag) const;
    /// Makes it the main button, in place of the one that was.
    void ToggleButton(ButtonFlag btnFlag);
    /// Shows or hides it, whichever the main button is.
    void ToggleButton(ButtonFlag btnFlag, bool isOn);

private:
    void OnCreate() override { Instance = this; }
    bool IsPressed(ButtonFlag btnFlag) const;

    Ref<TouchButton> grabButton;
    Ref<TouchButton> throwButton;
    Ref<TouchButton> attackButton;
    Ref<TouchButton> interactButton;
    Ref<TouchButton> eatButton;
    Ref<TouchButton> digButton;
    Ref<TouchButton> collectButton;
    Ref<TouchButton> currentButton;
};

}  // namespace fennick
