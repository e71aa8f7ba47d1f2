#pragma once

#include "game/shell/singleton.h"

namespace fennick {

class Button;
class Text;

/// The one dialog that gives the player a short message.
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupDialogCanvas", true};
    static void Describe(Schema<PopupDialogCanvas>& schema);

    void Show(const std::string& txt);
    void Hide();

    bool isShow = false;

private:
    void OnCreate() override;

    Ref<Text> text;
    Ref<Button> btnClose;
};

}  // namespace fennick
