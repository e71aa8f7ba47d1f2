/*
 * Looks up a skin, hat or weapon model by id or role and applies it to a character's renderers, or
 * to those of a preview that has no character. Overloads narrow step by step: an equipment type
 * leads to an id, an id to a record with texture, tint and accessory; a role or an index leads to
 * one weapon model. The last skin id stays in `skin`, from which the accessory is found again
 * after hiding and a bot is dressed again on a reset. Damage and frost share one flash value on
 * each body renderer, so frost first stops whatever tween is running there.
 */
#include "game/characters/appearance/skin_changer.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/sequence.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/camera/preset_positioner.h"
#include "game/data/roles/role.h"
#include "game/data/roles/role_data.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/shell/utilities/helper.h"
#include "game/weapons/models/weapon_user.h"

namespace fennick {
namespace {

constexpr float kFlashSeconds = 0.12f;

// The id must exist in the table. `InitSkin` therefore replaces the unset -1 before a skin is
// looked up.
const DataTextureSkin::SkinTexture& GetSkinRecord(int id) {
    return GameManager::Instance->dataTextureSkin->skinTextures.at(id);
}

const RoleData& GetRoleRecord(Role role) { return *GameManager::Instance->roleDatas.at(static_cast<size_t>(role)); }

/// The part of a model that a skin recolours.
std::optional<int> FindTintedSlot(const MeshRenderer& renderer) {
    // The first matching slot wins, so a model with both names is recoloured in one of them only.
    for (int slot = 0; slot < renderer.GetSlotCount(); ++slot) {
        if (renderer.GetSlotName(slot) == "Fur" || renderer.GetSlotName(slot) == "Shirt") return slot;
    }
    return std::nullopt;
}

// Starts from the strength the renderer has at present. The tween is made on the renderer, which
// is also what `Frost` passes to `Kill`. It is returned so that the caller can add easing and a
// follow-up.
Tween FlashTo(const Ref<MeshRenderer>& renderer, float strength) {
    return Tweens::To(
        renderer, [renderer] { return renderer->GetFloat(SurfaceFloat::Flash); },
        [renderer](float value) { renderer->SetFloat(SurfaceFloat::Flash, value); }, strength, kFlashSeconds);
}

Sequence WaitOutChange(float duration, float delay) {
    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::GetDelta()) co_await NextFrame();
}

}  // namespace

void SkinChanger::Describe(Schema<SkinChanger>& schema) {
    schema.Field("character", &SkinChanger::character);
    schema.Required("bodyRenderers", &SkinChanger::bodyRenderers);
    schema.Field("limbRenderers", &SkinChanger::limbRenderers);
    schema.Field("accessories", &SkinChanger::accessories);
    schema.Field("defaultHat", &SkinChanger::defaultHat);
    schema.Field("hatParentPosition", &SkinChanger::hatParentPosition);
    schema.Field("roleWeaponParent", &SkinChanger::roleWeaponParent);
}

// An empty tint makes `Tint` record the model's own colour now, before a skin has painted over it.
void SkinChanger::OnCreate() { Tint(std::nullopt); }

void SkinChanger::OnFirstFrame() {
    // A preview has no character to reveal, so it does not listen.
    if (!character) return;
    EventBroker::GetInstance()->OnShowEnemy.Add(this, [this] {
        // The player's limbs would come back while it is still in its closet.
        if (!character->IsPlayer()) ShowAllRenderers(false);
    });
}

void SkinChanger::SetZombie(bool /*isZombie*/) { SetRenderersLayer(GetLayer()); }

int SkinChanger::GetLayer() const {
    const LevelManager& level = *LevelManager::Instance;
    // A character dressed in the lobby, before the player is spawned, has no side yet.
    if (!level.player) return enemyLayer;
    // Sides are relative to the player: whoever the rules call the player's ally gets layer 13,
    // everyone else 9.
    return level.rulesController->IsAlly(character, level.player) ? allyLayer : enemyLayer;
}

void SkinChanger::SetRenderersLayer(int layer) {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->Object().SetLayer(layer);
    for (const Ref<SceneObject>& accessory : accessories) accessory->SetLayer(layer);
}

void SkinChanger::SetLayerRecursively(SceneObject& obj, int newLayer) { Helper::SetLayerRecursively(obj, newLayer); }

void SkinChanger::HideAllRenderers() {
    for (const Ref<MeshRenderer>& limb : limbRenderers) limb->SetActive(false);
    ShowBody(false);
    // No accessory has index -1, so this switches off every one.
    ChangeAccessory(-1);
}

void SkinChanger::ShowAllRenderers(bool forced) {
    // The limbs come on before the test below, so an unforced call gives the player its
    // first-person limbs and leaves the body as it was.
    for (const Ref<MeshRenderer>& limb : limbRenderers) limb->SetActive(true);
    if (character && character->IsPlayer() && !forced) return;
    ShowBody(true);
    // Hiding switched the accessories off without noting which was on, so the right one is found
    // again through `skin`.
    ChangeAccessory(static_cast<int>(GetSkinRecord(skin).accessory));
}

void SkinChanger::ShowBody(bool shown) {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->SetActive(shown);
    // A spawned hat is a child of this object, so it needs no switching of its own.
    if (hatParentPosition) hatParentPosition->SetActive(shown);
    // The default hat gives way to a spawned one: with `meshHat` set it stays off even when the
    // body is shown.
    if (defaultHat) defaultHat->SetActive(shown && !meshHat);
}

void SkinChanger::ChangeAccessory(int accessory) {
    // At most one stays on. With four accessories, 2 shows the third alone, and an index beyond
    // the list hides them all.
    for (int i = 0; i < std::ssize(accessories); ++i) accessories[i]->SetActive(i == accessory);
}

void SkinChanger::ChangeSkin(int id) {
    const DataTextureSkin::SkinTexture& record = GetSkinRecord(id);
    skin = id;
    ChangeSkin(record.studentTexture);
    // Passed on even when empty, so that a skin without a tint restores the own colour instead of
    // keeping the previous skin's.
    Tint(record.tint);
    ChangeAccessory(static_cast<int>(record.accessory));
}

void SkinChanger::ChangeSkin(const Ref<Texture>& tex) {
    // Changes the texture alone; `skin`, the tint and the accessory stay as they were.
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->SetTexture(tex);
}

void SkinChanger::ChangeSkin(TypeEquipment typeEquipment, int id) {
    if (typeEquipment == TypeEquipment::SKIN) ChangeSkin(id);
    if (typeEquipment == TypeEquipment::HAT) ChangeHat(id);
}

void SkinChanger::Tint(std::optional<Color> tint) {
    for (const auto* renderers : {&bodyRenderers, &limbRenderers}) {
        for (const Ref<MeshRenderer>& renderer : *renderers) {
            const std::optional<int> slot = FindTintedSlot(*renderer);
            if (!slot) continue;
            // Read once, from the first tinted slot found. The body list comes first, so the limbs
            // fall back to the body's colour rather than their own.
            if (!ownColor) ownColor = renderer->GetSurface(*slot).color;
            renderer->SetColor(tint.value_or(*ownColor), *slot);
        }
    }
}

void SkinChanger::ChangeHat(int id) {
    // The field is emptied before the old hat is destroyed, so the checks on `meshHat` do not find
    // a hat that is gone.
    if (meshHat) std::exchange(meshHat, nullptr)->Object().Destroy();
    if (!hatParentPosition) return;
    if (id >= 0)
        meshHat = Spawn(PrefabStorage::Instance->Hats.at(id), {.parent = hatParentPosition})->Find<MeshRenderer>();
    // With id -1 nothing was spawned and the default hat returns; with id 2 the third hat was
    // spawned and the default one goes off.
    if (defaultHat) defaultHat->SetActive(id < 0);
}

void SkinChanger::InitHat() { ChangeHat(PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::HAT)); }

void SkinChanger::InitSkin() {
    PlayerDataManager& save = *PlayerDataManager::Instance;
    // The fallback is written to the save, not just worn, so later readers of the save also get
    // skin 0.
    if (save.GetIdEquipSkin(TypeEquipment::SKIN) == -1) save.SetIdEquipSkin(TypeEquipment::SKIN, 0);
    ChangeSkin(save.GetIdEquipSkin(TypeEquipment::SKIN));
}

void SkinChanger::ResetAll() {
    if (character->IsPlayer()) {
        InitHat();
        InitSkin();
        return;
    }
    // A bot has nothing in the save, so it puts on again the skin it last wore.
    ChangeSkin(skin);
    if (meshHat) meshHat->Object().SetParent(hatParentPosition, Keep::LocalPose);
}

void SkinChanger::InitSkill() {
    if (!character) return;
    const std::vector<Skill>& skills = character->dataRole->skill;
    // A role without skills gets `NotSet`, which also avoids a random pick from an empty list.
    skill = skills.empty() ? Skill::NotSet : skills[Random::Index(skills.size())];
    character->GetCharacterAnimator()->SetInt(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Skill),
                                              static_cast<int>(skill));
}

void SkinChanger::ChangeWeapon(Role role) {
    const auto& models = GetRoleRecord(role).weaponUsers;
    // A role without models keeps whatever weapon is in hand.
    if (!models.empty()) ChangeWeapon(models[Random::Index(models.size())], role);
}

void SkinChanger::ChangeWeapon(int weaponIndex, Role role) {
    if (weaponIndex >= 0) {
        ChangeWeapon(GetRoleRecord(role).weaponUsers.at(weaponIndex), role);
        return;
    }
    Log::Error("{}'s weapon index is invalid: {}", Object().name, weaponIndex);
    ChangeWeapon(role);
}

void SkinChanger::ChangeWeapon(const Ref<WeaponUser>& weaponUser, Role role) {
    // The old model goes before the role is tested, so turning human leaves the hands empty.
    if (weapon) std::exchange(weapon, nullptr)->Object().Destroy();
    if (role == Role::Human) return;
    weapon = Spawn(weaponUser, {.parent = roleWeaponParent.at(0)});
    weapon->presetPositioner->canSet = true;
    weapon->presetPositioner->ApplyHandPose();
    weaponTypeEquipped = weapon->weaponType;
    // Raised last, when `weapon` and `weaponTypeEquipped` already describe the new model. Emptying
    // the hands for a human raises nothing.
    WeaponChanged.Raise(this, weapon);
}

void SkinChanger::DisableAllWeapon() {
    // The model is switched off but kept, so `weapon` still refers to it.
    if (weapon) weapon->SetActive(false);
}

void SkinChanger::TransformToZombie(float duration, float delay) { character->Run(WaitOutChange(duration, delay)); }

void SkinChanger::GetDamageFX() {
    constexpr Color kBlush{1, 0.3f, 0.3f};
    // One peak is drawn for the whole body, so its parts flash alike. The rise and the fall take
    // 0.12 s each, 0.24 s together.
    const float strength = Random::Range(0.3f, 0.6f);
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) {
        renderer->SetFlashColor(kBlush);
        FlashTo(renderer, strength).SetEase(Ease::InQuad).OnComplete(renderer, [renderer] {
            FlashTo(renderer, 0).SetEase(Ease::OutQuad);
        });
    }
}

void SkinChanger::GetFreezeFX() { Frost(1); }

void SkinChanger::GetUnfreezeFX() { Frost(0); }

void SkinChanger::Frost(float strength) {
    // Any thicker and the face is lost.
    constexpr Color kIce{0.62f, 0.88f, 1, 0.65f};
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) {
        // A damage flash still running would otherwise go on driving the same value, and its
        // second half would pull the ice back to 0.
        Tweens::Kill(renderer);
        renderer->SetFlashColor(kIce);
        FlashTo(renderer, strength).SetEase(Ease::InQuad);
    }
}

CONTENT_TYPE(SkinChanger);

}  // namespace fennick
