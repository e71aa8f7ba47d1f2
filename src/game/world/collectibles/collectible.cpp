/*
 * Takes a pickup through being collected, hidden and brought back. `SetPresent` switches model and
 * collider together, so what cannot be seen cannot be picked up. Collection hides the pickup, may
 * start a respawn timer, and then tells the player and the listeners.
 */
#include "game/world/collectibles/collectible.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/flow/game_state.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CONTENT_TYPE(Collectible);

void Collectible::Describe(Schema<Collectible>& schema) {
    schema.Required("parameter", &Collectible::parameter);
    schema.Required("model", &Collectible::model);
    schema.Required("collider", &Collectible::collider);
    schema.Field("collectSFX", &Collectible::collectSFX);
    schema.Field("collectFX", &Collectible::collectFX);
}

// Collection does not clear `isAlive`; it is the hidden model that makes a collected pickup count
// as gone.
bool Collectible::IsAlive() const { return isAlive && model->IsActiveSelf(); }

void Collectible::SetPresent(bool present) {
    model->SetActive(present);
    collider->SetEnabled(present);
}

void Collectible::GetCollected(Collector* collector) {
    constexpr float kEffectHeight = 2;
    SetPresent(false);
    // An older timer is stopped first, so that at most one respawn is pending.
    respawn.Stop();
    if (parameter->canRespawn) respawn = CallAfter(this, parameter->respawnTime, [this] { Respawn(); });
    // Without a collector the respawn is still set, but there is no sound, effect or event.
    if (!collector) return;

    if (collector->character->IsPlayer()) AnnounceToPlayer();
    if (collectFX) SimplePool::Spawn(collectFX, GetPosition() + kUp * kEffectHeight, Object().GetRotation());
    OnDisappear.Raise(this);
}

void Collectible::AnnounceToPlayer() {
    constexpr int kVibrationMilliseconds = 75;
    const Ref<EventBroker> events = EventBroker::GetInstance();
    if (parameter->IsKeyCollectible()) events->EmitCollectKeyEvent(Object());
    if (parameter->IsCollectibleType(CollectibleType::Letter)) events->EmitLetterCollectedEvent(Object());
    if (parameter->IsCollectibleType(CollectibleType::CollectQuest)) events->EmitBobaCollectedEvent(Object());
    // A pickup without a sound does not vibrate either.
    if (collectSFX == TypeSoundIngame::NONE) return;
    VibrateIfAllowed(kVibrationMilliseconds);
    SoundManager::GetInstance()->PlaySoundCollectible(collectSFX);
}

void Collectible::Respawn() {
    isAlive = true;
    SetPresent(true);
}

void Collectible::DelayedSpawn(float time) {
    SetPresent(false);
    Run(AppearInPlay(time));
}

// The delay starts once play is seen to have begun: with 3 seconds, time spent before that does
// not count.
Sequence Collectible::AppearInPlay(float seconds) {
    co_await Until([] { return GameManager::Instance->GetCurrentGameState() == GameState::IN_GAME; });
    co_await Seconds(seconds);
    Respawn();
}

void Collectible::OnDisable() {
    // Otherwise a pickup put back into the pool would switch its model and collider on later.
    respawn.Stop();
    // A pickup collected and then disabled raises this twice, so listeners must bear a repeat.
    OnDisappear.Raise(this);
}

}  // namespace fennick
