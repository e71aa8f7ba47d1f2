/*
 * Runs a pickup from its creation to its end. It must be given a role or a model before its first
 * `OnFrame`, since one without a model removes itself there. Each frame then looks through the
 * level's characters for one that may take it. `GiveTo` and `Clean` are the two endings, and each
 * raises its own event before it despawns the object.
 */
#include "game/weapons/pickups/weapon_picker.h"

#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role_data.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/list_ulti.h"
#include "game/weapons/arms/raycast_weapon.h"
#include "game/weapons/models/weapon_user.h"

namespace fennick {

CONTENT_TYPE(WeaponPicker);

void WeaponPicker::Describe(Schema<WeaponPicker>& schema) {
    schema.Field("radius", &WeaponPicker::radius);
    schema.Required("sphere", &WeaponPicker::sphere);
}

Ref<WeaponPicker> WeaponPicker::Create(Vec3 position, Quat rotation) {
    const Ref<WeaponPicker> picker =
        Spawn(PrefabStorage::Instance->weaponPicker, {.position = position, .rotation = rotation});
    picker->Object().MoveToScene(LevelManager::Instance->Object().GetScene());
    return picker;
}

void WeaponPicker::SetRole(Role newRole) {
    // The role's number is the index, so `roleDatas` must follow the order of the enum.
    const auto& models = GameManager::Instance->roleDatas.at(static_cast<size_t>(newRole))->weaponUsers;
    // A role without models passes null on, which makes the pickup clean itself up.
    SetWeaponUser(models.empty() ? nullptr : Spawn(ListUlti::GetRandom(models), {.parent = sphere}), newRole);
}

void WeaponPicker::SetWeaponUser(const Ref<WeaponUser>& newModel, Role newRole) {
    if (!newModel) {
        Log::Info("Empty model. Going to clean up");
        Clean();
        return;
    }
    role = newRole;
    model = newModel;
    // The pose comes last, because a model that was in a hand takes up its hand pose when it is switched on.
    SceneObject& shown = model->Object();
    shown.SetParent(sphere);
    shown.SetActive(true);
    shown.SetLocalPosition(kZero);
    shown.SetLocalRotation(kNoRotation);
    shown.SetLocalScale(kOne);
}

void WeaponPicker::Clean() {
    OnRemoved.Raise(this);
    SimplePool::Despawn(Object());
}

void WeaponPicker::OnFrame() {
    if (!model || !model->Object().IsActive()) {
        Clean();
        return;
    }
    if (!LevelManager::Instance) return;
    for (const Ref<Character>& character : LevelManager::Instance->characters) {
        if (!CanBeTakenBy(*character)) continue;
        GiveTo(*character);
        // The pickup has just been despawned, so the search must stop here; this also keeps one
        // pickup from serving two characters.
        return;
    }
}

bool WeaponPicker::CanBeTakenBy(const Character& character) const {
    constexpr float kOtherFloorHeight = 3;
    if (!character.isAlive || !character.IsPlayer() || !character.scaleObject->GetParent()) return false;
    // A human role is open to humans only; the other roles are open to both.
    if (EnumUti::IsHuman(role) && !EnumUti::IsHuman(character.role)) return false;
    // Height and flat distance are judged apart. With a size of 2 and a radius of 1, the squared
    // flat distance may reach 2 * 2 + 1 = 5, which is about 2.24 units, while the height must
    // differ by less than 3.
    const Vec3 offset = character.GetPosition() - position;
    const float width = character.GetSize();
    // The radius is added as it is, not squared: the pickups' reach is tuned to that.
    return std::abs(offset.y) < kOtherFloorHeight && LengthSquared(Flat(offset)) <= width * width + radius;
}

void WeaponPicker::GiveTo(Character& character) {
    // The switch has to come first, because the cast below reads the slot and must find the weapon
    // that was just taken.
    character.characterWeaponManager->SwitchWeapon(role);
    if (auto* gun = dynamic_cast<RaycastWeapon*>(character.characterWeaponManager->weapon.get())) {
        gun->SetOriginalDamageBareme();
    }
    SoundManager::GetInstance()->PlayFxSound(SoundManager::Other::WeaponTake, character.audioSource);
    // Listeners are told while the pickup is still in place.
    OnPickedUp.Raise(this);
    SimplePool::Despawn(Object());
}

}  // namespace fennick
