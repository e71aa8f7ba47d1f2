#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;

/// Tells the player that today's free hint has arrived.
class PopupDailyFreeHint : public Component {
public:
    static void Describe(Schema<PopupDailyFreeHint>& schema);

    void Toggle(bool isOn) { SetActive(isOn); }

private:
    void OnFirstFrame() override;

    Ref<Button> btnConfirm;
};

}  // namespace fennick
