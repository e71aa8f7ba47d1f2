/*
 * Exposes the pet's events to content by name and plays the sound of a grab. The events are raised
 * from outside; nothing here reacts to them.
 */
#include "game/household/interaction/interact_event_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(InteractEventController);

void InteractEventController::Describe(Schema<InteractEventController>& schema) {
    schema.Required("defaultGrabSound", &InteractEventController::defaultGrabSound);
    schema.Field("OnThrow", &InteractEventController::OnThrow);
    schema.Field("OnEat", &InteractEventController::OnEat);
    schema.Field("OnCollect", &InteractEventController::OnCollect);
    schema.Field("OnAttackSucceed", &InteractEventController::OnAttackSucceed);
    schema.Field("OnCatDamaged", &InteractEventController::OnCatDamaged);
    schema.Field("OnJump", &InteractEventController::OnJump);
}

void InteractEventController::PlayGrabSound(bool isDefault, const Ref<AudioClip>& clip) const {
    // Without a sound controller the grab is silent. The given clip counts only when isDefault is
    // false, so callers may pass an unset one otherwise.
    if (const auto sounds = SoundController::Instance) sounds->PlayGlobalFx(isDefault ? defaultGrabSound : clip);
}

}  // namespace fennick
