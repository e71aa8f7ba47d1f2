#include "game/weapons/boosters/invisible_button.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CONTENT_TYPE(InvisibleButton);

void InvisibleButton::Activate() {
    Collector& collector = *LevelManager::Instance->player->collector;
    collector.AddResource(
        {.collectibleType = CollectibleType::Invisible, .amount = 1, .effectiveTime = kInfinity, .maxStack = 1});
    collector.AddResource({.collectibleType = CollectibleType::ReduceDetectRange, .amount = kInfinity, .maxStack = 1});
    LevelManager::Instance->ResetTimeShowAd();
    SetActive(false);
}

}  // namespace fennick
