/*
 * Runs a timed bar between two markers and, once it is full, reloads the player's gun, plays the
 * reload sound and closes the screen. Init starts the sequence, which writes value through
 * ShowProgress on each step. OnFrame polls that same value and does nothing until it reaches 1.
 */
#include "game/screens/hud/reload_gun.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/data/roles/role.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/weapons/arms/raycast_weapon.h"

namespace fennick {

CONTENT_TYPE(ReloadGun);

void ReloadGun::Describe(Schema<ReloadGun>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("cursor", &ReloadGun::cursor);
    schema.Required("progressImage", &ReloadGun::progressImage);
    schema.Required("leftSpot", &ReloadGun::leftSpot);
    schema.Required("rightSpot", &ReloadGun::rightSpot);
}

bool ReloadGun::IsGunner(const Character& character) {
    constexpr Role kGunners[] = {Role::M16, Role::Bow, Role::Gatling, Role::Pistol, Role::ShotGun, Role::Sniper};
    return std::ranges::count(kGunners, character.role) > 0;
}

void ReloadGun::Init() {
    // Ends a run still in progress, so that two sequences never write value in turn.
    StopSequences();
    Run(CursorTweening(1));
}

Sequence ReloadGun::CursorTweening(float duration) {
    for (float time = 0; time < duration; time += Time::GetDelta()) {
        ShowProgress(time / duration);
        co_await NextFrame();
    }
    // The loop only shows shares below 1, so this last call supplies the exact 1 that OnFrame
    // waits for.
    ShowProgress(1);
}

void ReloadGun::ShowProgress(float progress) {
    value = progress;
    cursor->Object().SetPosition(Lerp(leftSpot->GetPosition(), rightSpot->GetPosition(), value));
    progressImage->Object().SetLocalScale({value, 1, 1});
}

void ReloadGun::OnFrame() {
    if (value < 1) return;
    const Ref<Character> player = LevelManager::Instance ? LevelManager::Instance->player : nullptr;
    if (player && IsGunner(*player)) {
        // A gunner holding some other kind of weapon fails the cast and skips the reload, but the
        // sound and the closing still follow.
        if (auto* gun = dynamic_cast<RaycastWeapon*>(player->characterWeaponManager->weapon.get())) {
            gun->ReloadMagazine(0);
        }
    }
    SoundManager::GetInstance()->PlayGunReloadSound();
    OnBackPressed();
}

}  // namespace fennick
