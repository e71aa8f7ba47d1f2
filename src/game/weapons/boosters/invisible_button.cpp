/*
 * Hands the player's collector two resources, one for invisibility and one for the detection
 * range, then hides the button and plays its sound. The base class takes the turn off only after
 * `Activate` has returned, so a direct call to `Activate` costs none.
 */
#include "game/weapons/boosters/invisible_button.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CONTENT_TYPE(InvisibleButton);

void InvisibleButton::Describe(Schema<InvisibleButton>& schema) {
    schema.Extends<SkillButton>();
    schema.Field("sound", &InvisibleButton::sound);
}

void InvisibleButton::Activate() {
    Collector& collector = *LevelManager::Instance->player->collector;
    // The infinite time keeps the effect from running out by itself.
    collector.AddResource(
        {.collectibleType = CollectibleType::Invisible, .amount = 1, .effectiveTime = kInfinity, .maxStack = 1});
    collector.AddResource({.collectibleType = CollectibleType::ReduceDetectRange, .amount = kInfinity, .maxStack = 1});
    LevelManager::Instance->ResetTimeShowAd();
    SetActive(false);
    Audio::Play(sound);
}

}  // namespace fennick
