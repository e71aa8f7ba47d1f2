/*
 * Aims and launches bursting projectiles. Renew calls Init, which must find the role's record
 * before OnUpdate or GetReach reads data. An update then redraws the look, and anything it
 * collected starts the holder's attack; Launch builds the projectile and hands the blast's damage
 * and emitter to its handler.
 */
#include "game/weapons/arms/projectile_weapon.h"

#include "base/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/stats.h"
#include "game/weapons/models/bow_weapon_user.h"
#include "game/weapons/projectiles/bullet_collision_handler.h"

namespace fennick {

void ProjectileWeapon::Init() {
    data = dynamic_cast<ZombieRangeData*>(character->dataRole.Get());
    if (!data) throw Error("{0} should have a ZombieRangeData. Wrong data is applied?", ToString(character->role));
}

void ProjectileWeapon::OnUpdate() {
    if (character->CanNotAttack()) return;
    Draw();
    if (HasTargetInRange()) character->Attack();
}

void ProjectileWeapon::Fire() { character->Attack(); }

void ProjectileWeapon::Draw() {
    // Without this, the previous look's finds would keep the weapon attacking.
    ClearCollections();
    auto [origin, direction] = GetAim();
    // A bot's rays start at a fixed height whatever its eye's, but keep the eye's direction; the
    // player's start stays where the aim puts it.
    if (!character->IsPlayer()) origin.y = GetRayHeight();
    CastBundle(origin, direction, data->range);
}

// The width grows with the holder but the depth does not: at scale 2 the strip is 2 units wide.
Vec2 ProjectileWeapon::GetReach() const { return {0.5f * character->scaleRatio, data->range}; }

Ref<BulletCollisionHandler> ProjectileWeapon::Launch(Vec3 target) const {
    constexpr float kAheadOfEye = 2;
    constexpr float kProjectileScale = 5;
    const BowWeaponUser& model = GetModel();
    const SceneObject& eye = character->perspectiveCamera->Object();
    const Ref<SceneObject> projectile =
        Spawn(model.arrow, {.position = eye.GetPosition() + kAheadOfEye * eye.GetForward(), .rotation = kNoRotation});
    projectile->SetActive(true);
    projectile->SetLocalScale(Vec3(kProjectileScale));
    projectile->LookAt(target);

    const Ref<BulletCollisionHandler> handler = projectile->Find<BulletCollisionHandler>();
    if (!handler) throw Error("{}'s projectile cannot burst", character->Object().name);
    const float bonus = character->IsPlayer() ? GameManager::stats->GetValue(Stats::Type::Damage) : 0;
    // The roll covers the player's bonus too: damage 10, multiple 2 and bonus 5 give between 20
    // and 30.
    handler->Damage =
        Random::Range(0.8f, 1.2f) * (data->damage * character->characterWeaponManager->damageMultiple + bonus);
    handler->emitter = character->Object();
    if (const Ref<ParticleEffect> effect = projectile->FindInChildren<ParticleEffect>()) effect->Play();
    if (model.Muzzle) model.Muzzle->Play();
    return handler;
}

}  // namespace fennick
