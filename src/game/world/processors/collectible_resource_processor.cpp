/*
 * Keeps a copy of the collected resource and the game time of its pickup, from which it tells
 * whether the effect still runs. Subclasses apply their effect in the constructor and extend Clear
 * to undo it.
 */
#include "game/world/processors/collectible_resource_processor.h"

#include "engine/effects/particle_effect.h"
#include "game/characters/actor/character.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/profile.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CollectibleResourceProcessor::CollectibleResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : collector(collector), resource(resource), timeCollected(Time::GetGameTime()) {}

const CollectibleResource* CollectibleResourceProcessor::GetResource() const {
    return IsAvailable() ? &resource : nullptr;
}

bool CollectibleResourceProcessor::IsAvailable() const {
    // The last moment still counts: an effect of 5 seconds collected at 10 is available up to and
    // including 15. A lasting one skips the clock.
    return resource.IsLasting() || Time::GetGameTime() - timeCollected <= resource.effectiveTime;
}

void CollectibleResourceProcessor::Clear() {
    // The manager or its screens may be absent, and there is then nothing to stop.
    const Ref<UiController> screens = GameManager::Instance ? GameManager::Instance->uiController : nullptr;
    if (screens && screens->FXBoosterSpeed) screens->FXBoosterSpeed->Stop();
}

Character& CollectibleResourceProcessor::GetCharacter() const { return *collector.character; }

PlayerResourceProcessor::PlayerResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    // Keys and letters also come through this class, but only gold is paid here, and only to the
    // player, not to bots.
    if (GetCharacter().IsPlayer() && resource.collectibleType == CollectibleType::Gold) {
        GameManager::Instance->profile->AddGold(RoundToInt(resource.amount), "Collectible");
    }
}

}  // namespace fennick
