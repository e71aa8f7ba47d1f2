#pragma once

#include <cstddef>

#include "base/enum.h"
#include "game/house/screens/popup_stacker.h"

namespace fennick {

class Animator;
class Button;
class D_PrankBooster;
class D_Vobbi;
class HumanRelated;
class Image;
class Text;

NAMED_ENUM(TypeBooster, Prank, Emoji);

/// Offers a prank object or a creature for an ad, while a model acts out what it does to people.
class UiPrankBooster : public StackPopup {
public:
    static void Describe(Schema<UiPrankBooster>& schema);

    void Toggle(bool isOn) override;
    void DecidePrank();
};

}  // namespace fennick
