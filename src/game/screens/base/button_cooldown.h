#pragma once

#include "engine/scene/component.h"

namespace fennick {

class TouchButton;

/// Marks a touch button as disabled for a while after it has been used.
class ButtonCooldown : public Component {
public:
    static void Describe(Schema<ButtonCooldown>& schema);

    void StartCooldown() { Run(Cooldown()); }

    /// In seconds of game time.
    float duration = 0;
    Ref<TouchButton> button;

private:
    void OnDisable() override;
    Sequence Cooldown();
};

}  // namespace fennick
