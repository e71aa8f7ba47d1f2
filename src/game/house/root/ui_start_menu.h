#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;

/// The logo and the play button, shown over the pet's idling until the player is ready.
class UiStartMenu : public Component {
public:
    static void Describe(Schema<UiStartMenu>& schema);

    void AddListenerButtonPlay(Callback callback);
    void Toggle(bool isOn) { SetActive(isOn); }
    void OnClickBtnSetting();

private:
    void OnFirstFrame() override;

    Ref<Button> btnPlay;
    Ref<Button> btnSetting;
};

}  // namespace fennick
