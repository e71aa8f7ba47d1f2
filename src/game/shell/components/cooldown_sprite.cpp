/*
 * Fills a bar image by a given fraction and turns the object towards the main camera on its
 * frames.
 */
#include "game/shell/components/cooldown_sprite.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(CooldownSprite);

void CooldownSprite::Describe(Schema<CooldownSprite>& schema) {
    schema.Required("cooldownBar", &CooldownSprite::cooldownBar);
    schema.Field("background", &CooldownSprite::background);
}

// Values out of range are clamped, so 1.3 fills the bar and -0.2 empties it.
void CooldownSprite::SetValue(float percent) { cooldownBar->fillAmount = Clamp01(percent); }

void CooldownSprite::OnFrame() {
    if (const Ref<Camera> mainCamera = Camera::GetMain()) Object().LookAt(mainCamera->GetPosition());
}

}  // namespace fennick
