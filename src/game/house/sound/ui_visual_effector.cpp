/*
 * Restarts one of three particle effects per call, so a second hit during the first begins the
 * effect again instead of adding another copy. The slap is also registered as an operation, while
 * the claw marks are reached from code.
 */
#include "game/house/sound/ui_visual_effector.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(UiVisualEffector);

void UiVisualEffector::Describe(Schema<UiVisualEffector>& schema) {
    schema.Required("fxClawRight", &UiVisualEffector::fxClawRight);
    schema.Required("fxClawLeft", &UiVisualEffector::fxClawLeft);
    schema.Required("fxSlapHit", &UiVisualEffector::fxSlapHit);
    schema.Operation("PlaySlapHit", &UiVisualEffector::PlaySlapHit);
}

void UiVisualEffector::PlayClawSlashRight() { fxClawRight->Restart(); }

void UiVisualEffector::PlayClawSlashLeft() { fxClawLeft->Restart(); }

void UiVisualEffector::PlaySlapHit() { fxSlapHit->Restart(); }

}  // namespace fennick
