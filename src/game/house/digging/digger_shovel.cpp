/*
 * Puts the player's shovel in the world, swaps it after an upgrade and brings it back when it is
 * left lying about. Initialize looks up the managers and spawns the first shovel. From then on
 * currentShovel is the one that collisions, hints and the respawn timer refer to, so a swap has to
 * undo the old one's registrations before it spawns the next.
 */
#include "game/house/digging/digger_shovel.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/digging_core.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/shovel_object.h"

namespace fennick {

CONTENT_TYPE(DiggerShovel);

void DiggerShovel::Describe(Schema<DiggerShovel>& schema) {
    schema.Required("objRespawnTime", &DiggerShovel::objRespawnTime);
    schema.Required("txtRespawnTime", &DiggerShovel::txtRespawnTime);
    schema.Required("data", &DiggerShovel::data);
    schema.Required("spawnPos", &DiggerShovel::spawnPos);
}

void DiggerShovel::Initialize() {
    // Both are fetched before the spawn, which registers the shovel with the first and its hints
    // with the second. Without a level manager only the hints are skipped.
    interactManager = InteractManager::Instance;
    levelManager = FennickLevelManager::Instance;
    SpawnShovel();
}

void DiggerShovel::SpawnShovel() {
    // The level is read from storage on each spawn, so an upgrade must be stored before
    // UpgradeShovel is called.
    const int level = BriselDataManager::GetLevelDigUpgrade(TypeDigUpgrade::Shovel);
    currentShovel = Spawn(data->GetShovel(level), {.position = spawnPos->GetPosition(), .rotation = kNoRotation});
    interactManager->collideHandler->AddObject(currentShovel->naturalCollider, currentShovel);
    SetHinted(true);
}

void DiggerShovel::SetHinted(bool on) const {
    if (!levelManager || !levelManager->hintProvider) return;
    // Each of its deeds has a trigger of its own.
    for (const auto& trigger : currentShovel->Object().FindAllInChildren<MiniTaskTrigger>(Search::IncludeHidden)) {
        if (on) {
            levelManager->hintProvider->AddHintObject(trigger, currentShovel);
        } else {
            levelManager->hintProvider->RemoveHintObject(trigger, currentShovel);
        }
    }
}

void DiggerShovel::UpgradeShovel() {
    if (currentShovel) {
        // A hint must never point at a shovel that is gone.
        SetHinted(false);
        // This needs the old shovel's collider, so it comes before the shovel is destroyed.
        interactManager->collideHandler->RemoveObject(currentShovel->naturalCollider);
        currentShovel->Object().Destroy();
    }
    DiggingCore::Instance->ToggleInitiliazeEvent(false);
    SpawnShovel();
}

void DiggerShovel::OnFrame() {
    if (!currentShovel || !interactManager) {
        objRespawnTime->SetActive(false);
        return;
    }
    // Any shovel in the right hand holds the timer at 0, so the full wait begins once it is let
    // go.
    if (interactManager->rightHand.inHandObject.As<ShovelObject>()) {
        currentTimer = 0;
        objRespawnTime->SetActive(false);
        return;
    }

    currentTimer += Time::GetDelta();
    // The max keeps the last frame from showing a negative time. Fractions are dropped, so 119.9
    // seconds left reads 01:59.
    const int secondsLeft = static_cast<int>(std::max(data->ShovelRespawnTime() - currentTimer, 0.f));
    txtRespawnTime->text = fmt::format("Respawn in:\n{:02}:{:02}", secondsLeft / 60 % 60, secondsLeft % 60);
    objRespawnTime->SetActive(true);
    // The timer does not look at where the shovel is, so one that still lies at its spawn point is
    // put back there as well.
    if (currentTimer >= data->ShovelRespawnTime()) {
        currentTimer = 0;
        // The same object is moved, not spawned anew, so its collider and hints stay registered.
        currentShovel->Object().SetPose(spawnPos->GetPosition(), kNoRotation);
        // Otherwise a shovel that was falling would keep its speed after the move.
        if (currentShovel->rigidbody) currentShovel->rigidbody->SetVelocity(kZero);
    }
}

}  // namespace fennick
