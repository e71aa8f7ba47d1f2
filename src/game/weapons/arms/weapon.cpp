/*
 * Holds what the weapons share: the choice of a default weapon, the attack rule for those that do
 * not override OnUpdate, the passing of the attack frame to the visible model, and the key's toss
 * out of a broken prop.
 */
#include "game/weapons/arms/weapon.h"

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/weapons/arms/capture_weapon.h"
#include "game/weapons/models/weapon_user.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"

namespace fennick {

std::unique_ptr<Weapon> Weapon::GetWeapon(const Ref<Character>& character) {
    // Callers must expect null, which is the answer for any role that is not an adult.
    if (!EnumUti::IsAdult(character->role)) return nullptr;
    return std::make_unique<CaptureWeapon>(character);
}

void Weapon::OnAttackFrame() {
    if (const Ref<WeaponUser> model = character->skinChanger->weapon) model->OnAttackFrame();
}

void Weapon::OnUpdate() {
    if (!character->CanNotAttack() && HasTargetInRange()) character->Attack();
}

void Weapon::SpawnKey(Vec3 center) {
    constexpr float kShortestToss = 2, kLongestToss = 4;
    constexpr float kFloorSearchDistance = 10;
    constexpr float kTossHeight = 3;
    constexpr float kTossSeconds = 0.5f;

    Log::Info("Request key");
    const float toss = Random::Range(kShortestToss, kLongestToss);
    // The toss is the radius of a disc, so a random point 0.5 from its middle turns a toss of 3
    // into 1.5 units.
    const Vec3 aim = center + toss * VectorUlti::ToVectorXZ(Random::InsideUnitCircle());
    const std::optional<Vec3> landing = Navigation::FindNearestPoint(aim, kFloorSearchDistance);
    // Leaving before the pool is asked means no key is taken that has nowhere to land.
    if (!landing) return;

    const Ref<Collectible> key =
        GameManager::Instance->collectiblePool->GetCollectible(PrefabStorage::Instance->Key, true);
    // The key must stand at the centre before the jump, which starts from its current position.
    key->Object().SetPosition(center);
    Tweens::Jump(key->Object(), *landing, kTossHeight, 1, kTossSeconds);
    key->Respawn();
    GameManager::Instance->GetCurrentLevelManager()->collectibles.push_back(key);
}

}  // namespace fennick
