/*
 * Shows an icon for a moment by fading a list of images in and out together.
 */
#include "game/house/machines/item_stat_increase.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(ItemStatIncrease);

void ItemStatIncrease::Describe(Schema<ItemStatIncrease>& schema) {
    schema.Field("arrDisplay", &ItemStatIncrease::arrDisplay);
    schema.Required("icon", &ItemStatIncrease::icon);
}

void ItemStatIncrease::Display(const Ref<Texture>& sprite) {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kHoldSeconds = 0.5f;
    icon->texture = sprite;
    for (const Ref<Image>& image : arrDisplay) {
        image->color = Color{1, 1, 1, 0};
        // The fade in, the hold and the fade out take 0.5 seconds each, so the sign lasts 1.5
        // seconds. The icon fades only if it is listed in `arrDisplay` too.
        Tweens::Fade(image, 1, kFadeSeconds).OnComplete(image, [image] {
            Tweens::Fade(image, 0, kFadeSeconds).SetDelay(kHoldSeconds);
        });
    }
}

void ItemStatIncrease::Fade(float value, float duration) {
    for (const Ref<Image>& image : arrDisplay) Tweens::Fade(image, value, duration);
}

// The object must carry an Element for this to have something to return.
Element& ItemStatIncrease::RectTransform() const { return *Object().Find<Element>(); }

}  // namespace fennick
