/*
 * Shows the pet's level and experience, with texts that change at once and a bar that moves to its
 * new fill over half a second.
 */
#include "game/house/screens/ui_top_level.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(UiTopLevel);

void UiTopLevel::Describe(Schema<UiTopLevel>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("txtLevel", &UiTopLevel::txtLevel);
    schema.Required("txtProgress", &UiTopLevel::txtProgress);
    schema.Required("imgExpFill", &UiTopLevel::imgExpFill);
    schema.Required("expFlyPos", &UiTopLevel::expFlyPos);
}

void UiTopLevel::Display(const std::string& level, int currentExp, int expToLevelUp) {
    constexpr float kFillSeconds = 0.5f;
    txtLevel->text = level;
    txtProgress->text = fmt::format("{}/{}", currentExp, expToLevelUp);

    // Both are cast first, as 30 / 120 in whole numbers would be 0 and not 0.25.
    const float target = static_cast<float>(currentExp) / static_cast<float>(expToLevelUp);
    fillTween.Kill();
    if (target > imgExpFill->fillAmount) {
        fillTween = Tweens::Fill(imgExpFill, target, kFillSeconds);
        return;
    }
    // With the bar at 0.8 and a target of 0.25, it fills to 1 in a quarter of a second, then sinks
    // to 0.25 in another.
    fillTween = Tweens::Fill(imgExpFill, 1, kFillSeconds / 2).OnComplete(this, [this, target] {
        Tweens::Fill(imgExpFill, target, kFillSeconds / 2);
    });
}

}  // namespace fennick
