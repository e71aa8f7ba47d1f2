#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

class Image;
class Text;

/// Shows the pet's energy as a bar and a percentage, in a colour that warns as it runs down.
class UiEnergyBar : public Component {
public:
    static void Describe(Schema<UiEnergyBar>& schema);

    void UpdateEnergyBar(float fraction);

private:
    /// The seconds that a change of colour takes.
    static constexpr float lerpTime = 1;

    void OnFrame() override;

    Ref<Text> txtPercent;
    Ref<Image> barFill;
    Ref<Image> imgIcon;
    /// High, middle, low.
    std::vector<Color> arrColors;
    Color currentColor = kClear;
    float currentLerpTime = 0;
};

}  // namespace fennick
