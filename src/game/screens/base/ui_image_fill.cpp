/*
 * Moves an image's fill to a requested share, either at once or through an eased tween that
 * replaces the one before it.
 */
#include "game/screens/base/ui_image_fill.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(UIImageFill);

void UIImageFill::Describe(Schema<UIImageFill>& schema) {
    schema.Required("image", &UIImageFill::image);
    // Content passes both arguments as one: `with: [percent, seconds]`.
    schema.Operation(
        "SetValue", +[](UIImageFill& fill, Vec2 arguments) { fill.SetValue(arguments.x, arguments.y); });
}

void UIImageFill::SetValue(float percent, float valueChangeTime) {
    constexpr float kSmallestChange = 0.01f;
    percent = Clamp01(percent);
    // The comparison is with the last accepted target, not with the fill on screen. After 0.5, a
    // call with 0.505 is dropped and the target stays 0.5, so a later 0.512 gets through.
    if (std::abs(value - percent) < kSmallestChange) return;

    value = percent;
    tween.Kill();
    if (valueChangeTime != 0) tween = Tweens::Fill(image, percent, valueChangeTime).SetEase(Ease::InOutCubic);
    // A fill that is not a number gives a tween nothing to start from, so it is set directly.
    if (valueChangeTime == 0 || std::isnan(image->fillAmount)) image->fillAmount = percent;
}

}  // namespace fennick
