/*
 * Shows the player's health and, for gunner roles, the rounds left in the gun. Nothing is filled
 * in until a weapon change event runs the setup, which caches the health and the weapon. From then
 * on the values are polled each frame, so damage and shots need no events of their own, while a
 * role change refreshes the cached weapon.
 */
#include "game/screens/hud/player_hud.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/arms/raycast_weapon.h"

namespace fennick {

CONTENT_TYPE(PlayerHUD);

void PlayerHUD::Describe(Schema<PlayerHUD>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("healthImg", &PlayerHUD::healthImg);
    schema.Required("healthTxt", &PlayerHUD::healthTxt);
    schema.Required("HealthBarBling", &PlayerHUD::HealthBarBling);
    schema.Required("OutlineHealthBar", &PlayerHUD::OutlineHealthBar);
    schema.Required("gunMagazineSection", &PlayerHUD::gunMagazineSection);
    schema.Required("gunLoadImg", &PlayerHUD::gunLoadImg);
    schema.Required("gunLoadTxt", &PlayerHUD::gunLoadTxt);
}

void PlayerHUD::OnFirstFrame() {
    EventBroker::GetInstance()->OnPlayerChangeWeapon.Add(this, &PlayerHUD::Init);
    Character::OnRoleChanged.Add(this, &PlayerHUD::Character_OnRoleChanged);
}

// Needs a level manager with a player in place, since neither is checked here.
void PlayerHUD::Init() {
    playerHealth = LevelManager::Instance->player->GetHealth();
    UpdateHealth(*playerHealth);
    gunMagazineSection->SetActive(EnumUti::IsGunner(LevelManager::Instance->player->role));
    TakePlayerWeapon();
}

void PlayerHUD::TakePlayerWeapon() {
    const Ref<Character> player = LevelManager::Instance ? LevelManager::Instance->player : nullptr;
    // The cast yields null for an empty slot or a weapon that is not a RaycastWeapon, and OnFrame
    // then skips the magazine.
    playerWeapon = player ? dynamic_cast<RaycastWeapon*>(player->characterWeaponManager->weapon.get()) : nullptr;
}

void PlayerHUD::OnFrame() {
    if (playerHealth) UpdateHealth(*playerHealth);
    if (playerWeapon && gunMagazineSection->IsActiveSelf()) {
        UpdateGunLoad(playerWeapon->CurrentBulletCount, playerWeapon->MaxBulletCount);
    }
}

void PlayerHUD::UpdateHealth(const Health& health) {
    healthImg->fillAmount = HealthBarBling->fillAmount = health.GetRatio();
    // The fraction is cut off, not rounded: 37.9 reads as 37.
    healthTxt->text = std::to_string(static_cast<int>(health.currentHealth));
    OutlineHealthBar->SetActive(health.IsCritical());
    HealthBarBling->SetActive(health.IsCritical());
}

void PlayerHUD::UpdateGunLoad(int currentBulletCount, int capacity) {
    // Converted before dividing, as whole numbers would give 0 until the magazine is full: 6 of 24
    // fills 0.25. The capacity must not be zero.
    gunLoadImg->fillAmount = static_cast<float>(currentBulletCount) / static_cast<float>(capacity);
    gunLoadTxt->text = fmt::format("<size=56>{0}</size> / {1}", currentBulletCount, capacity);
}

void PlayerHUD::Character_OnRoleChanged(const Ref<Character>& character, Role role) {
    // The event is shared by all characters, so other roles are ignored.
    if (!character->IsPlayer()) return;
    // Uses the role passed in, and takes the weapon again because the cached one may no longer be
    // the player's.
    gunMagazineSection->SetActive(EnumUti::IsGunner(role));
    TakePlayerWeapon();
}

}  // namespace fennick
