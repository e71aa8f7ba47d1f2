/*
 * Raises the barrier and blocks death on construction, and reverses both when the delayed call
 * fires or Clear is called, whichever is first.
 */
#include "game/world/processors/shield_processor.h"

#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"

namespace fennick {

ShieldProcessor::ShieldProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    SetShielded(true);
    if (!resource.IsLasting())
        delayedCall = Tweens::DelayedCall(this, resource.effectiveTime, [this] { SetShielded(false); });
}

void ShieldProcessor::Clear() {
    CollectibleResourceProcessor::Clear();
    // Otherwise the pending call would still fire later and could end the protection of a newer
    // effect.
    delayedCall.Kill();
    SetShielded(false);
}

void ShieldProcessor::SetShielded(bool on) const {
    Character& character = GetCharacter();
    // The barrier is optional; a character without one is protected all the same.
    if (character.protectionBarrier) character.protectionBarrier->SetActive(on);
    character.SetCanDie(!on);
}

}  // namespace fennick
