#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;

/// Offers the fainted pet a full tank for an ad, or else a little energy for a few cookies.
class UiFaint : public Component {
public:
    static void Describe(Schema<UiFaint>& schema);

    void Toggle(bool isOn);

    Event<> OnPoppedUp;

private:
    void OnFirstFrame() override;
    void OnClickVideo();
    void OnClickNoThanks();
    void ResumePlay();

    Ref<Button> btnPurchase;
    Ref<Button> btnNoThanks;
};

}  // namespace fennick
