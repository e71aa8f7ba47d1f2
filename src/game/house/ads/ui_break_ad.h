#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Text;

/// The panel that covers the screen for the tea break.
class UiBreakAd : public Component {
public:
    void Toggle(bool isOn) { SetActive(isOn); }
};

/// The badge that counts down to the tea break.
class PopupAdIn : public Component {
public:
    static void Describe(Schema<PopupAdIn>& schema);

    void SetSecond(const std::string& time);
    void Toggle(bool isOn) { SetActive(isOn); }

private:
    Ref<Text> txtDisplay;
};

}  // namespace fennick
