/*
 * Brings used-up things back to their spawn points after a wait. The shared countdown sits in
 * EffectRespawner::CountDown, which the baby supply spawners and the emoji spawner call from
 * UpdateInGame with their own object and time. SpawningManager drives the two baby spawners each
 * frame, while EmojiSpawner offers its calls to content as operations. Initialize has to come
 * first, since the countdown does nothing without the interact manager.
 */
#include "game/household/reactions/spawning_manager.h"

#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/effect_throwable_object.h"
#include "game/household/reactions/emoji_effector.h"

namespace fennick {

CONTENT_TYPE(BottleMilkSpawner);
CONTENT_TYPE(CleanDiaperSpawner);
CONTENT_TYPE(SpawningManager);
CONTENT_TYPE(D_EmojiSpawner);
CONTENT_TYPE(EmojiSpawner);

void EffectRespawner::Describe(Schema<EffectRespawner>& schema) {
    schema.Required("spawnPoint", &EffectRespawner::spawnPoint);
}

// The instance is read once, so InteractManager must already be set when this runs.
void EffectRespawner::Initialize() { cachedInteractManager = InteractManager::Instance; }

// Empty means that nothing is being waited for: no object, no manager, the object in the right
// hand, or not yet used up. Only the object in the hand also sets the timer back to 0.
std::optional<float> EffectRespawner::CountDown(const Ref<EffectThrowableObject>& watched, float respawnTime) {
    if (!watched || !cachedInteractManager) return std::nullopt;
    if (cachedInteractManager->rightHand.inHandObject.Get() == watched.Get()) {
        currentTimer = 0;
        return std::nullopt;
    }
    if (!watched->isActivated) return std::nullopt;

    currentTimer += Time::GetDelta();
    // The clamp makes the exact test against 0 work: with a wait of 120 and a timer of 120.01, the
    // difference of -0.01 becomes 0.
    const float secondsLeft = std::max(respawnTime - currentTimer, 0.f);
    if (secondsLeft == 0) {
        currentTimer = 0;
        // The object is moved before it is shown, so it does not appear for a moment where it was
        // used up.
        watched->Object().SetPose(spawnPoint->GetPosition(), kNoRotation);
        watched->SetActive(true);
        watched->ToggleActivate(false);
    }
    return secondsLeft;
}

void BabySupplySpawner::Describe(Schema<BabySupplySpawner>& schema) {
    schema.Extends<EffectRespawner>();
    schema.Field("respawnTime", &BabySupplySpawner::respawnTime);
    schema.Field("currentBottle", &BabySupplySpawner::currentBottle);
    schema.Required("objRespawnTime", &BabySupplySpawner::objRespawnTime);
    schema.Required("txtRespawnTime", &BabySupplySpawner::txtRespawnTime);
}

void BabySupplySpawner::UpdateInGame() {
    const std::optional<float> secondsLeft = CountDown(currentBottle, respawnTime);
    objRespawnTime->SetActive(secondsLeft.has_value());
    if (!secondsLeft) return;
    // Rounds down, so 119.5 seconds left reads 01:59, and the last second reads 00:00.
    const int seconds = FloorToInt(*secondsLeft);
    txtRespawnTime->text = fmt::format("{}{:02}:{:02}", GetCaption(), seconds / 60, seconds % 60);
}

void SpawningManager::Describe(Schema<SpawningManager>& schema) {
    schema.Required("bottleMilkSpawner", &SpawningManager::bottleMilkSpawner);
    schema.Required("cleanDiaperSpawner", &SpawningManager::cleanDiaperSpawner);
}

void SpawningManager::Initialize() {
    cleanDiaperSpawner->Initialize();
    bottleMilkSpawner->Initialize();
}

void SpawningManager::OnFrame() {
    bottleMilkSpawner->UpdateInGame();
    cleanDiaperSpawner->UpdateInGame();
}

void D_EmojiSpawner::Describe(Schema<D_EmojiSpawner>& schema) {
    schema.Field("respawnTime", &D_EmojiSpawner::respawnTime);
    schema.Field("dictEmojiPrefabs", &D_EmojiSpawner::dictEmojiPrefabs);
}

Ref<EffectThrowableObject> D_EmojiSpawner::GetEmojiPrefab(const Ref<D_TypeEmoji>& emoji) const {
    const auto found = dictEmojiPrefabs.find(emoji);
    if (found == dictEmojiPrefabs.end()) throw Error("{} has no template for {}", address, emoji->address);
    return found->second;
}

void EmojiSpawner::Describe(Schema<EmojiSpawner>& schema) {
    schema.Extends<EffectRespawner>();
    schema.Required("data", &EmojiSpawner::data);
    schema.Field("currentObject", &EmojiSpawner::currentObject);
    schema.Operation("Initialize", &EmojiSpawner::Initialize);
    schema.Operation("UpdateInGame", &EmojiSpawner::UpdateInGame);
}

// The seconds left are dropped, as this spawner has no label to show them on.
void EmojiSpawner::UpdateInGame() { CountDown(currentObject, data->respawnTime); }

Ref<EffectThrowableObject> EmojiSpawner::SpawnEmoji(const Ref<D_TypeEmoji>& typeEmoji, Vec3 position) {
    const Ref<EffectThrowableObject> emoji = Spawn(data->GetEmojiPrefab(typeEmoji), {nullptr, position, kNoRotation});
    // A spawned emoji has to be registered with its collider here, as it did not exist when the
    // scene was set up. It is not stored in currentObject, so the countdown does not watch it.
    InteractManager::Instance->collideHandler->AddObject(emoji->naturalCollider, emoji);
    return emoji;
}

}  // namespace fennick
