/*
 * Keeps the target lists of the ray-casting weapons and the helpers they share. A look such as
 * ProjectileWeapon's Draw empties the lists and casts rays through CastBundle; HandleObstructed
 * then sorts the object met into characters, breakableObjects or HandleOther, and HasTargetInRange
 * reports from those lists. IsInRange and ShouldAIAttack work by geometry instead and need no
 * look.
 */
#include "game/weapons/arms/ranged_weapon.h"

#include "engine/effects/line.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/preset_positioner.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role.h"
#include "game/screens/hud/ui_tracker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/weapons/models/bow_weapon_user.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

constexpr int kIgnoreRaysLayer = 2;
constexpr int kPlayerLayer = 13;

}  // namespace

bool RangedWeapon::CanAttack() const { return !character->isAttacking; }

bool RangedWeapon::HasTargetInRange() const { return !characters.empty() || !breakableObjects.empty(); }

void RangedWeapon::Renew() {
    CleanUp();
    Init();
}

void RangedWeapon::CleanUp() {
    if (character->fovMeshFilter) character->fovMeshFilter->mesh = nullptr;
    const Ref<WeaponUser> model = character->skinChanger->weapon;
    if (ResetsPose() && model && model->presetPositioner) model->presetPositioner->Reset();
}

// The set targetedCharacters is left alone, because it must last from look to look.
void RangedWeapon::ClearCollections() {
    breakableObjects.clear();
    examinedObjects.clear();
    characters.clear();
}

bool RangedWeapon::IsInRange(Vec3 position, float size) const {
    const SceneObject& view = character->fovMeshFilter->Object();
    const Vec2 reach = GetReach();
    // A circle around the view's origin catches those too close or slightly behind, whom the strip
    // could miss: with a half width of 0.5, a target of size 0.4 passes at distance 0.8.
    if (distance(view.PointToWorld(vertices[4]), position) - size < reach.x) return true;
    const Vec3 local = view.PointToLocal(position);
    // The strip runs from the view's origin to the reach's depth in local x and z. Height is
    // ignored, and a target passes when its circle overlaps the strip, even with its centre
    // outside.
    return Intersection::IsRectangleIntersectWithCircle({-reach.x, reach.y, reach.x, 0}, {local.x, local.z, size});
}

bool RangedWeapon::IsPreyForAI(const Ref<Character>& other) const {
    return other != character && other->role == Role::NextBot && other->CanDie();
}

// Walks the level's characters, not the collected ones, so walls do not matter and a bot can
// decide without a look. No level means no attack.
AttackType RangedWeapon::ShouldAIAttack() const {
    const Ref<LevelManager> level = GameManager::Instance->GetCurrentLevelManager();
    if (!level) return AttackType::SHOULD_NOT_ATTACK;
    for (const Ref<Character>& other : level->characters) {
        if (!other || !IsPreyForAI(other)) continue;
        if (CanAttack() && other->isAlive && IsInRange(other->GetPosition(), other->GetSize())) {
            return AttackType::ATTACK_CHARACTER;
        }
    }
    return AttackType::SHOULD_NOT_ATTACK;
}

int RangedWeapon::GetOtherSideLayer() const {
    return character->role == Role::NextBot ? kPlayerLayer : kIgnoreRaysLayer;
}

void RangedWeapon::HandleObstructed(const Ref<SceneObject>& obstruct, Vec3 hitPosition) {
    // Several rays can meet the same object in one look; only the first meeting is sorted.
    if (!examinedObjects.insert(obstruct).second) return;
    // Characters come first: an object whose root is on a character layer is not tried as a prop,
    // even if AddTarget then turns it down.
    if (CheckCharacter(obstruct)) {
        AddTarget(obstruct);
    } else if (CheckBreakableObject(obstruct)) {
        AddBreakableObject(obstruct, hitPosition);
    } else {
        HandleOther(obstruct, hitPosition);
    }
}

bool RangedWeapon::CheckCharacter(const Ref<SceneObject>& node) const {
    // The object met may be a child, so the layer is read from the root, where AddTarget also
    // looks for the Character.
    const int layer = node->GetRoot()->GetLayer();
    return layer == character->Object().GetLayer() || layer == GetOtherSideLayer();
}

void RangedWeapon::AddTarget(const Ref<SceneObject>& node) {
    const Ref<Character> other = node->GetRoot()->Find<Character>();
    if (!other || targetedCharacters.contains(other) || !other->isAlive || !other->CanDie()) return;
    if (!IsTargetFor(other)) return;
    // An invisible character does not set off an attack, but a look taken while one is under way
    // can still collect it.
    if (other->collector->GetResource(CollectibleType::Invisible) > 0 && !character->isAttacking) return;
    characters.push_back(other);
}

bool RangedWeapon::CheckBreakableObject(const Ref<SceneObject>& obj) const {
    if (!obj->HasTag("Breakable")) return false;
    // A bot is held to the default layer unless its weapon breaks any prop; the player is not.
    return BreaksAnyProp() || character->IsPlayer() || obj->GetLayer() == Layers::Named("Default");
}

BowWeaponUser& RangedWeapon::GetModel() const {
    auto* model = dynamic_cast<BowWeaponUser*>(character->skinChanger->weapon.Get());
    if (!model) throw Error("{} holds no shooter's model", character->Object().name);
    return *model;
}

Ref<SceneObject> RangedWeapon::SpawnBullet(Vec3 raise, bool keepRotation) const {
    const SceneObject& arrow = *GetModel().arrow;
    const Ref<SceneObject> bullet = SimplePool::Spawn(GetModel().arrow, arrow.GetPosition() + raise,
                                                      keepRotation ? arrow.GetRotation() : kNoRotation);
    bullet->SetLocalScale(Vec3(1));
    if (const Ref<Trail> trail = bullet->FindInChildren<Trail>()) {
        // A pooled bullet may still hold trail points from its last flight, which would draw a
        // streak to the new place.
        trail->Clear();
        trail->emitting = true;
    }
    return bullet;
}

void RangedWeapon::PlayMuzzle() const {
    if (const Ref<ParticleEffect> muzzle = GetModel().Muzzle) muzzle->Play();
}

void RangedWeapon::BreakProp(const Ref<SceneObject>& prop) {
    // Read before Destroy, since the effect and the sound need it afterwards.
    const Vec3 position = prop->GetPosition();
    prop->Destroy();
    SimplePool::Spawn(PrefabStorage::Instance->GetFXObjectBreak(), position, kNoRotation);
    SoundManager::GetInstance()->PlayObjectBrokenSound(position);
}

std::pair<Vec3, Vec3> RangedWeapon::GetAim() const {
    if (character->IsPlayer() && GameManager::Instance->mainCamera) {
        const SceneObject& rig = GameManager::Instance->mainCamera->Object();
        return {rig.GetPosition(), rig.GetForward()};
    }
    const SceneObject& eye = character->perspectiveCamera->Object();
    return {eye.GetPosition(), eye.GetForward()};
}

void RangedWeapon::CastBundle(Vec3 origin, Vec3 direction, float range) {
    const Vec3 right = character->Object().GetRight() * 0.5f;
    const Vec3 up = kUp * 0.5f;
    for (const Vec3& start : {origin, origin + right, origin - right, origin - up, origin + up}) {
        const std::optional<RayHit> hit =
            Physics::CastRay({start, direction}, range, {character->fovBlockLayer, Triggers::Ignore});
        if (!hit) continue;
        HandleObstructed(hit->collider->Object(), hit->point);
        // The first hit ends the look whatever it was: a wall met by the centre ray hides an enemy
        // that a side ray would have reached.
        return;
    }
}

}  // namespace fennick
