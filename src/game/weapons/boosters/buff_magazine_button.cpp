/*
 * Enlarges the magazine of the player's gun on a press, and shows a pointing hand at intervals
 * until the booster has been used once. `Buff` does the first, then ends the hints and hides the
 * button; `OnFrame` runs the hint timer that `OnEnable` sets.
 */
#include "game/weapons/boosters/buff_magazine_button.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/arms/raycast_weapon.h"

namespace fennick {
namespace {

constexpr float kHintIntervalSeconds = 45;
constexpr float kFirstHintSeconds = 30;

}  // namespace

CONTENT_TYPE(BuffMagazineButton);

void BuffMagazineButton::Describe(Schema<BuffMagazineButton>& schema) {
    schema.Required("suggestHand", &BuffMagazineButton::suggestHand);
    schema.Operation("Apply", &BuffMagazineButton::Apply);
    schema.Operation("Buff", &BuffMagazineButton::Buff);
}

void BuffMagazineButton::Buff() {
    constexpr float kExtraShare = 0.4f;
    constexpr float kMostExtra = 10;
    const Ref<Character> player = LevelManager::Instance->player;
    auto* gun = player ? dynamic_cast<RaycastWeapon*>(player->characterWeaponManager->weapon.get()) : nullptr;
    if (!gun) return;
    // Two fifths of the magazine, rounded down and at most 10: a magazine of 12 gains 4, one of 30
    // gains 10.
    const auto extra =
        static_cast<int>(std::floor(std::min(static_cast<float>(gun->MaxBulletCount) * kExtraShare, kMostExtra)));
    gun->MaxBulletCount = gun->CurrentBulletCount = gun->MaxBulletCount + extra;
    LevelManager::Instance->ResetTimeShowAd();
    firstUse.MarkUsed();
    Object().SetActive(false);
}

void BuffMagazineButton::OnEnable() {
    // Starting at 15 brings the first hint after 30 seconds instead of 45.
    current_time = kHintIntervalSeconds - kFirstHintSeconds;
    suggestHand->SetActive(false);
}

void BuffMagazineButton::OnFrame() {
    if (!firstUse.showSuggestion) return;
    current_time += Time::GetDelta();
    if (current_time <= kHintIntervalSeconds) return;
    // Taking the interval off, rather than setting zero, carries the overshoot into the next wait.
    current_time -= kHintIntervalSeconds;
    suggestHand->SetActive(true);
}

}  // namespace fennick
