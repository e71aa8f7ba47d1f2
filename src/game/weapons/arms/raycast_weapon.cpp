/*
 * Fires a gun by itself. While its holder may attack, an update casts one ray, lets the
 * collections take in what it met, and spends a bullet if they hold a target. OnAttackFrame then
 * acts on whatever the collections hold at that moment, or shows a miss. A victim loses health at
 * once, while the kill, the blood and the breaking of props wait for a pooled bullet to arrive.
 * The completions keep their own references and test them, since gun, victim or prop may be gone
 * by then.
 */
#include "game/weapons/arms/raycast_weapon.h"

#include "base/random.h"
#include "engine/effects/line.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/input_manager.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/roles/role.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/controls/player_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/records/data_level.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/weapons/models/bow_weapon_user.h"

namespace fennick {
namespace {

constexpr float kBulletSpeed = 100;
constexpr float kPropBulletSpeed = 200;
constexpr float kMissSeconds = 0.3f;
constexpr float kStuckRealSeconds = 3;

int DisplayLevel() { return GameManager::Instance->dataLevel->displayLevel; }

void StopTrail(const Ref<SceneObject>& bullet) {
    if (const Ref<Trail> trail = bullet->FindInChildren<Trail>()) trail->emitting = false;
}

}  // namespace

RaycastWeapon::RaycastWeapon(const Ref<Character>& character) : RangedWeapon(character) {
    CleanUp();
    RaycastWeapon::Init();
}

void RaycastWeapon::Init() {
    gunData = dynamic_cast<GunData*>(character->dataRole.Get());
    if (!gunData) throw Error("{0} should have a GunData. Wrong data is applied?", ToString(character->role));
    CurrentBulletCount = MaxBulletCount = gunData->magazine;
    // The holder's multiplier is read once here, so a later change to it has no effect on this gun
    // until Init runs again.
    const float full = gunData->damage * character->characterWeaponManager->damageMultiple;
    gunDamage = full;
    // The role tested is the level's player role, not the holder's, so in a gunner's level the
    // bots' guns have full damage too.
    if (EnumUti::IsGunner(LevelManager::Instance->playerRole)) return;
    // Outside the gunners' own levels a gun starts weak and grows by a fifth of its damage every five levels.
    const auto levelsShort = static_cast<float>(21 - DisplayLevel());
    // With full damage 50, level 1 is 20 levels short: four steps of 10 come off and 10 is left,
    // which is also the floor. Level 16 is 5 short and gives 40. Levels 17 to 21 round down to no
    // step and give 50.
    gunDamage = std::max(full - std::floor(levelsShort * 0.2f) * full * 0.2f, 0.2f * full);
}

void RaycastWeapon::SetOriginalDamageBareme() { gunDamage = gunData->damage; }

void RaycastWeapon::OnUpdate() {
    // Every gun answers the button, whoever holds it.
    if (InputManager::GetReloadInputDown()) ReloadMagazine(0);
    // The reload button is read above this test, so a holder who cannot attack may still reload.
    // Leaving here also skips Draw, and the collections keep what the last ray found.
    if (character->CanNotAttack()) return;
    Draw();
    if (!HasTargetInRange()) return;
    Fire();
    // The count is read after Fire has spent the bullet, so the last shot of a magazine gives no
    // kick.
    if (character->IsPlayer() && CurrentBulletCount > 0) Recoil();
}

void RaycastWeapon::Recoil() const {
    // Poor accuracy kicks harder: accuracy 2 gives 0.4 and accuracy 4 gives 0.2, each varied by up
    // to 0.05 either way. Accuracy is a divisor here and must not be zero.
    const float magnitude = (Random::Value() - 0.5f) * 0.1f + 0.8f / gunData->accuracy;
    if (GameManager::Instance->mainCamera) GameManager::Instance->mainCamera->Recoil(magnitude, false);
    if (PlayerController::Instance) PlayerController::Instance->RecoilCrosshair(magnitude);
}

void RaycastWeapon::Fire() {
    if (CurrentBulletCount <= 0) return;
    character->Attack();
    // The reload starts on the shot that empties the magazine. Later calls leave at the top until
    // the refill, so they neither attack nor start another wait.
    if (--CurrentBulletCount > 0) return;
    if (character->IsPlayer() && PlayerController::Instance && PlayerController::Instance->ReloadButton) {
        PlayerController::Instance->ReloadButton->onClick.Raise();
    }
    ReloadMagazine(0);
}

void RaycastWeapon::ReloadMagazine(float bonus) { character->Run(DelayReloadMagazine(bonus)); }

Sequence RaycastWeapon::DelayReloadMagazine(float bonus) {
    // The holder runs this, and may hold another weapon by the time it ends.
    const Ref<RaycastWeapon> self = this;
    co_await Seconds(1);
    // The reference is tested after the wait because the weapon may have been destroyed during it,
    // and the members below would no longer exist.
    if (!self) co_return;
    SoundManager::GetInstance()->PlayGunReloadSound();
    // The count is set, not added to, so bullets left over are not carried across. The bonus
    // counts ten bullets at most: with 0.5, a magazine of 30 refills to 35 and one of 6 to 9.
    CurrentBulletCount =
        MaxBulletCount + static_cast<int>(std::floor(bonus * static_cast<float>(std::min(MaxBulletCount, 10))));
}

std::pair<Vec3, Vec3> RaycastWeapon::GetRay() const {
    if (character->IsPlayer()) return GetAim();
    const Ref<WeaponUser> model = character->skinChanger->weapon;
    const SceneObject& eye = character->perspectiveCamera->Object();
    // A bot's ray starts at its gun model but runs along the eye's forward, so it follows the look
    // and not the barrel. Without a model it starts at the eye.
    return {model ? model->GetPosition() : eye.GetPosition(), eye.GetForward()};
}

void RaycastWeapon::ClearCollections() {
    RangedWeapon::ClearCollections();
    Jumpscares.clear();
}

void RaycastWeapon::Draw() {
    // Emptying comes before the cast, so a target that has left the ray is forgotten even when the
    // new ray meets nothing.
    ClearCollections();
    const auto [origin, direction] = GetRay();
    const std::optional<RayHit> hit =
        Physics::CastRay({origin, direction}, gunData->range, {character->fovBlockLayer, Triggers::Ignore});
    if (!hit) {
        // Infinity replaces the previous point, so a stale one cannot pass for a fresh hit.
        hitPoint = Vec3(kInfinity);
        return;
    }
    hitPoint = hit->point;
    HandleObstructed(hit->collider->Object(), hit->point);
}

int RaycastWeapon::GetOtherSideLayer() const {
    constexpr int kIgnoreRaysLayer = 2, kPlayerLayer = 13;
    return EnumUti::IsHuman(character->role) ? kIgnoreRaysLayer : kPlayerLayer;
}

bool RaycastWeapon::IsTargetFor(const Ref<Character>& target) const {
    return target != character && !LevelManager::Instance->rulesController->IsAlly(character, target);
}

// Differs from IsTargetFor in also asking whether the other can die, so a character who cannot be
// killed at the moment is no prey.
bool RaycastWeapon::IsPreyForAI(const Ref<Character>& other) const {
    return other != character && other->CanDie() && !LevelManager::Instance->rulesController->IsAlly(other, character);
}

bool RaycastWeapon::ResetsPose() const { return character->IsPlayer(); }

Vec2 RaycastWeapon::GetReach() const { return {0.5f * character->scaleRatio, gunData->range}; }

void RaycastWeapon::HandleOther(const Ref<SceneObject>& obstruct, Vec3 hitPosition) {
    if (CheckJumpscare(obstruct)) AddJumpscare(obstruct, hitPosition);
}

bool RaycastWeapon::CheckJumpscare(const Ref<SceneObject>& obj) const { return obj->HasTag("Jumpscare"); }

void RaycastWeapon::AddJumpscare(const Ref<SceneObject>& obj, Vec3 hitPosition) {
    Log::Info("Add jumpscares");
    Jumpscares.emplace_back(obj, hitPosition);
}

bool RaycastWeapon::HasTargetInRange() const { return RangedWeapon::HasTargetInRange() || !Jumpscares.empty(); }

void RaycastWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    // Some time may pass between Fire and this frame, and Draw may have refilled the collections
    // since. A shot begun at a target can therefore end as a miss.
    if (HasTargetInRange()) {
        KillAllInRange();
        DestroyBreakableObjects();
        DestroyJumpscares();
    } else {
        ShootEmpty();
    }
}

void RaycastWeapon::KillAllInRange() {
    const Ref<RulesManager> rules = GameManager::Instance->GetCurrentLevelManager()->rulesController;
    // The loop walks a copy, because damage and combat events run other code while the list is
    // being read. Alliance and CanDie are tested again here, as either may have changed since the
    // ray was cast.
    for (const Ref<Character>& victim : std::vector(characters)) {
        if (victim && !rules->IsAlly(victim, character) && victim->CanDie()) Execute(victim);
    }
}

// The order of the steps matters: random spread, accuracy against humans, then either the player's
// armour and level share or the player's own damage bonus. For gun damage 20, an even roll,
// accuracy 1, a human player without armour on level 21 and a human shooter: 20 becomes 10, then
// 5, then 0.9.
float RaycastWeapon::GetDamage(const Character& victim) const {
    float damage = gunDamage * Random::Range(0.75f, 1.25f);
    if (EnumUti::IsHuman(victim.role)) damage *= gunData->accuracy * 0.5f;
    const Stats& stats = *GameManager::stats;
    if (victim.IsPlayer()) {
        const auto level = static_cast<float>(DisplayLevel() - 1);
        // Armour comes off before the level share is applied, so a low level shrinks its effect as
        // well. The share is 0.25 on level 1 and reaches 1 on level 61.
        damage = (damage - Stats::armorIncreasePerLevel * static_cast<float>(stats.armor)) *
                 std::min(0.25f + 0.0125f * level, 1.0f);
        if (EnumUti::IsHuman(character->role)) damage *= 0.18f;
    } else if (character->IsPlayer()) {
        // The bonus is added after accuracy, so a poor gun does not reduce it.
        damage += Stats::DamageIncreasePerLevel * static_cast<float>(stats.damage);
    }
    // Armour may outweigh a hit, but never turns it into healing.
    return std::max(damage, 0.0f);
}

void RaycastWeapon::Execute(const Ref<Character>& victim) {
    const float damage = GetDamage(*victim);
    const Ref<Health> health = victim->GetHealth();
    if (victim->IsPlayer()) {
        // The value grows with the share of health lost, from 50 to 120: a hit of 25 against a
        // maximum of 100 gives 67.
        VibrateIfAllowed(50 + static_cast<int>(70 * std::min(damage / health->maxHealth, 1.0f)));
    }
    health->TakeDamage(damage, character->Object());
    EventBroker::GetInstance()->EmitCombatEvent(character, victim);
    PlayMuzzle();

    const Ref<SceneObject> bullet = SpawnBullet(kUp * GetModel().CameraHeight, false);
    // Copied now because the next Draw overwrites hitPoint while the bullet is still in flight.
    Vec3 end = hitPoint;
    if (!character->IsPlayer()) {
        const float rise = victim->perspectiveCamera->GetPosition().y - character->perspectiveCamera->GetPosition().y;
        // A bot's bullet ends somewhere between the hit point and a little above the difference in
        // eye height: with a rise of 1, up to 1.3 higher. A victim whose eye is lower leaves the
        // point as it is.
        if (rise >= 0) end.y += Random::Range(0.0f, rise + 0.3f);
    }
    const Ref<SceneObject> arrow = GetModel().arrow;
    const Ref<RaycastWeapon> self = this;
    Tweens::Move(bullet, end, kBulletSpeed).BySpeed().OnComplete(bullet, [self, bullet, arrow, victim, end] {
        if (!victim) return SimplePool::Despawn(bullet);
        const Vec3 toward = arrow ? end - arrow->GetPosition() : kZero;
        // Normalising a vector of no length would divide by zero, so a missing arrow or one
        // already at the end gives zero instead.
        const Vec3 u = length(toward) > 0.00001f ? normalize(toward) : kZero;
        SimplePool::Spawn(PrefabStorage::Instance->bloodController, end, LookRotation(-u))->SplashBlood();
        SoundManager::GetInstance()->PlayWeaponSound(victim->role, true, victim->audioSource);
        bullet->SetPosition(end);
        // As a child of the first ragdoll body, the bullet moves with the victim until it is
        // despawned three seconds later.
        bullet->SetParent(victim->ragdollController->ragdollRigidbodies.at(0)->Object());
        bullet->SetLocalScale(Vec3(1));
        StopTrail(bullet);
        Tweens::DelayedCall(bullet, kStuckRealSeconds, [bullet] { SimplePool::Despawn(bullet); });
        // Damage was dealt when the shot was fired, so this reads its result along with that of
        // any other hit during the flight.
        if (victim->GetHealth()->currentHealth > 0) return;
        if (self) self->targetedCharacters.insert(victim);
        if (self) self->character->Kill(victim);
        victim->ragdollController->SetRagdollActive(true);
    });
}

void RaycastWeapon::ShootEmpty() {
    const Ref<SceneObject> bullet = SpawnBullet();
    PlayMuzzle();
    const auto [origin, direction] = GetAim();
    const Vec3 target = origin + direction * gunData->range;
    // A miss takes a fixed time instead of a fixed speed, so it ends together with the shrinking
    // below. A range of 30 is crossed at 100 units a second, a range of 60 at 200.
    Tweens::Move(bullet, target, kMissSeconds).OnComplete(bullet, [bullet] { StopTrail(bullet); });
    // A miss shrinks away; the pool gets it back at its full size, or it would be invisible next time.
    Tweens::Scale(bullet, 0, kMissSeconds).SetEase(Ease::OutQuad).OnComplete(bullet, [bullet] {
        bullet->SetLocalScale(Vec3(1));
        SimplePool::Despawn(bullet);
    });
}

void RaycastWeapon::DestroyBreakableObjects() {
    for (const auto& [prop, hit] : breakableObjects) {
        const Ref<SceneObject> bullet = SpawnBullet();
        const Ref<RaycastWeapon> self = this;
        // The completion needs its own reference, as the collection this entry belongs to is
        // emptied by the next Draw.
        const Ref<SceneObject> target = prop;
        Tweens::Move(bullet, hit, kPropBulletSpeed).BySpeed().OnComplete(bullet, [self, bullet, target] {
            SimplePool::Despawn(bullet);
            // Another shot, or another weapon, may have broken it on the way.
            if (!target) return;
            EventBroker::GetInstance()->EmitDestroyBreakableEvent();
            if (self) self->PlayMuzzle();
            BreakProp(target);
        });
    }
}

void RaycastWeapon::DestroyJumpscares() {
    for (const auto& [prop, hit] : Jumpscares) {
        Log::Info("Kill jumpscare");
        const Ref<SceneObject> bullet = SpawnBullet();
        const Ref<RaycastWeapon> self = this;
        const Ref<SceneObject> target = prop;
        const Vec3 end = hit;
        Tweens::Move(bullet, end, kPropBulletSpeed).BySpeed().OnComplete(bullet, [self, bullet, target, end] {
            if (self) self->PlayMuzzle();
            // Blood appears even if the object has gone, because the end point was copied. The
            // bullet must not be despawned before this, as its forward gives the direction of the
            // splash.
            SimplePool::Spawn(PrefabStorage::Instance->bloodController, end, LookRotation(-bullet->GetForward()))
                ->SplashBlood();
            if (target) SoundManager::GetInstance()->PlayHumanDieSoundAt(target->GetPosition());
            SimplePool::Despawn(bullet);
        });
    }
}

}  // namespace fennick
