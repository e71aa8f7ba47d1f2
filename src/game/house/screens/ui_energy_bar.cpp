/*
 * Turns an energy fraction into a percentage, a fill and a target colour, then blends the icon and
 * the bar towards that colour frame by frame.
 */
#include "game/house/screens/ui_energy_bar.h"

#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(UiEnergyBar);

void UiEnergyBar::Describe(Schema<UiEnergyBar>& schema) {
    schema.Required("txtPercent", &UiEnergyBar::txtPercent);
    schema.Required("barFill", &UiEnergyBar::barFill);
    schema.Required("imgIcon", &UiEnergyBar::imgIcon);
    schema.Required("arrColors", &UiEnergyBar::arrColors);
}

void UiEnergyBar::UpdateEnergyBar(float fraction) {
    constexpr float kLowFraction = 0.25f;
    constexpr float kMiddleFraction = 0.6f;
    fraction = std::clamp(fraction, 0.f, 1.f);
    txtPercent->text = fmt::format("{}%", static_cast<int>(fraction * 100));
    barFill->fillAmount = fraction;

    // 0.25 still takes entry 2 and 0.6 still takes entry 1; anything above takes entry 0.
    const Color target = arrColors.at(fraction <= kLowFraction ? 2 : fraction <= kMiddleFraction ? 1 : 0);
    // The blend restarts only when the target changes; otherwise frequent updates would hold it
    // near its start.
    if (std::exchange(currentColor, target) != target) currentLerpTime = 0;
}

void UiEnergyBar::OnFrame() {
    // The cap ends the blend factor at 1, so the colour lands on its target and stays.
    currentLerpTime = std::min(currentLerpTime + Time::GetDelta(), lerpTime);
    for (Color* color : {&imgIcon->color, &barFill->color}) {
        *color = *color + (currentColor - *color) * (currentLerpTime / lerpTime);
    }
}

}  // namespace fennick
