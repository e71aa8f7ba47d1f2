/*
 * Adds a timed speed resource to the player's collector, plays the booster's sound and ends the
 * first-use hint. A press arrives through the base class, which checks and spends the turn around
 * `BuffSpeed`; a direct call to `BuffSpeed` spends none.
 */
#include "game/weapons/boosters/speed_button.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

CONTENT_TYPE(SpeedButton);

void SpeedButton::Describe(Schema<SpeedButton>& schema) {
    schema.Extends<SkillButton>();
    schema.Field("resetShowAd", &SpeedButton::resetShowAd);
    schema.Field("BUFF_SPEED", &SpeedButton::BUFF_SPEED);
}

void SpeedButton::BuffSpeed() {
    constexpr float kBuffSeconds = 30;
    // The duration travels with the resource, so the button needs no timer of its own.
    LevelManager::Instance->player->collector->AddResource({.collectibleType = CollectibleType::Speed,
                                                            .amount = BUFF_SPEED,
                                                            .effectiveTime = kBuffSeconds,
                                                            .maxStack = 1});
    SoundManager::GetInstance()->PlayBoosterSound(Booster::Speed);
    firstUse.MarkUsed();
    if (resetShowAd) LevelManager::Instance->ResetTimeShowAd();
}

}  // namespace fennick
