/*
 * Shoots a bow over a strip ahead of the holder. Draw sweeps the strip with eight rays on updates
 * when the holder may attack, and HandleObstructed receives what they hit. OnAttackFrame reads the
 * collections left by the latest sweep and sends one pooled bullet to each valid victim and each
 * prop, or a single one into the air if both collections are empty. Damage is dealt before the
 * bullet leaves, while death and breakage follow on its arrival, when the completions test again
 * that their objects exist.
 */
#include "game/weapons/arms/rectangle_fov_weapon.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/weapons/models/bow_weapon_user.h"

namespace fennick {
namespace {

constexpr float kBulletSpeed = 100;
constexpr float kPropBulletSpeed = 200;
constexpr float kMissSeconds = 0.3f;
constexpr float kStuckRealSeconds = 3;

/// Shrinks a spent bullet away and gives it back to the pool at its own size.
void ShrinkAway(const Ref<SceneObject>& bullet) {
    Tweens::Scale(bullet, 0, kMissSeconds).SetEase(Ease::OutQuad).OnComplete(bullet, [bullet] {
        bullet->SetLocalScale(Vec3(1));
        SimplePool::Despawn(bullet);
    });
}

/// The limb's colliders, all together.
Bounds BodyBounds(const RigidBody& body) {
    Bounds bounds;
    for (const Ref<Collider>& collider : body.Object().FindAllInChildren<Collider>()) {
        bounds.Include(collider->GetBounds());
    }
    // A body without colliders becomes a box of no size at its own position, so the bullet still
    // has a point to fly to.
    return bounds.IsEmpty() ? Bounds{body.GetPosition(), body.GetPosition()} : bounds;
}

}  // namespace

RectangleFOVWeapon::RectangleFOVWeapon(const Ref<Character>& character, bool /*isDetectionOn*/)
    : RangedWeapon(character) {
    RectangleFOVWeapon::Init();
}

void RectangleFOVWeapon::Init() {
    CleanUp();
    dataRole = dynamic_cast<RectangleFOVData*>(character->dataRole.Get());
    if (!dataRole) {
        throw Error("{0} should have a RectangleFOVData. Wrong data is applied?", ToString(character->role));
    }
}

Vec2 RectangleFOVWeapon::Size() const {
    // The role's scale says how much of the holder's extra size the strip takes on. Width 2, scale
    // 0.5 and ratio 1.5 give 2 + 2 * 0.5 * 0.5 = 2.5, and ratio 1 leaves the width at 2. The
    // player's 2 extra units of depth are added after scaling.
    const Vec2 s = dataRole->size, k = dataRole->attackRectRangeScale;
    const float r = character->scaleRatio;
    const float depth = s.y + s.y * k.y * (r - 1) + (character->IsPlayer() ? 2.0f : 0.0f);
    return {s.x + s.x * k.x * (r - 1), depth};
}

Vec2 RectangleFOVWeapon::GetReach() const {
    const Vec2 size = Size();
    return {size.x / 2, size.y};
}

bool RectangleFOVWeapon::IsTargetFor(const Ref<Character>& target) const {
    const bool holderIsMonster = character->role == Role::NextBot;
    // True when exactly one of the two is a NextBot: such a holder collects the others, and any
    // other holder collects NextBots.
    return (target->role == Role::NextBot) != holderIsMonster;
}

void RectangleFOVWeapon::OnUpdate() {
    // Leaving here skips the sweep too, so an attack frame that comes meanwhile works with the
    // last one found.
    if (character->CanNotAttack()) return;
    // A finger on the screen draws the bow, whatever is in reach.
    if (std::ranges::any_of(Input::GetTouches(), [](const Touch& touch) { return !touch.IsOver(); })) {
        character->Attack();
    }
    Draw();
}

void RectangleFOVWeapon::Draw() {
    ClearCollections();
    const Vec2 size = Size();
    const float w = size.x, h = size.y;
    const float x0 = -w / 2;
    vertices[0] = {x0, 0, 0};
    // The left edge is a straight ray to depth h, without the rounding of the others.
    vertices[1] = Raycast({x0, 0, 0}, {x0, 0, h});
    float angle = SemiCircleAngle;
    for (int k = 1; k <= 7; ++k) {
        const Vec3 bottom{x0 + static_cast<float>(k) * w / 7, 0, 0};
        const float radians = glm::radians(angle);
        // The near ends move evenly to the right while the far ends follow an arc. For w = 7 and h
        // = 10, k = 1 runs from x -2.5 to (-3.5, 10), k = 4 from 0.5 to about (-0.8, 13.4), and k
        // = 7 from 3.5 to about (3.2, 11.5). The returned points are dropped, as the rays matter
        // here for what they hit.
        Raycast(bottom, {w / 2 * std::cos(radians), 0, h + w / 2 * std::sin(radians)});
        angle -= TrianglesAngle;
    }
    // The strip is not drawn: the view shows nothing while a bow is held.
    if (character->fovMeshFilter) character->fovMeshFilter->mesh = nullptr;
}

Vec3 RectangleFOVWeapon::Raycast(Vec3 bottom, Vec3 top) {
    const SceneObject& view = character->fovMeshFilter->Object();
    const Vec3 from = view.PointToWorld(bottom), to = view.PointToWorld(top);
    // Measured between world points, so the view's own scale counts in the ray's length.
    const float length = distance(from, to);
    // Equal points have no direction, and the division below would be by zero.
    if (length <= 0) return top;
    const std::optional<RayHit> hit =
        Physics::CastRay({from, (to - from) / length}, length, {character->fovBlockLayer, Triggers::Ignore});
    if (!hit) return top;
    HandleObstructed(hit->collider->Object(), hit->point);
    return view.PointToLocal(hit->point);
}

void RectangleFOVWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    if (characters.empty() && breakableObjects.empty()) {
        ShootEmpty();
        return;
    }
    KillAllInRange();
    DestroyBreakableObjects();
}

void RectangleFOVWeapon::KillAllInRange() {
    for (const Ref<Character>& victim : std::vector(characters)) {
        // The role is tested again although the collection is already filtered: a NextBot's bow
        // collects the others, and this line keeps it from hurting them.
        if (!victim || victim->role != Role::NextBot || !victim->CanDie()) continue;
        const Ref<Health> health = victim->GetHealth();
        if (victim->IsPlayer()) {
            // The vibration comes before the half-second test, so a player who is spared still
            // feels it. Damage 7 against a maximum of 100 gives 54.
            VibrateIfAllowed(50 + static_cast<int>(70 * std::clamp(kDamage / health->maxHealth, 0.0f, 1.0f)));
            // The player is spared a second arrow within half a second, and so is everyone after in this volley.
            if (Time::GetGameTime() - health->takeDamageTime < 0.5f) return;
        }
        health->TakeDamage(kDamage, character->Object());
        EventBroker::GetInstance()->EmitCombatEvent(character, victim);
        // Execute comes after the damage because its completion reads the remaining health to
        // decide on a kill.
        Execute(victim);
    }
}

void RectangleFOVWeapon::Execute(const Ref<Character>& victim) {
    const Ref<SceneObject> bullet = SpawnBullet();
    const Ref<RigidBody> body = victim->ragdollController->ragdollRigidbodies.at(0);
    const Vec3 closest = BodyBounds(*body).ClosestPoint(bullet->GetPosition());
    const Vec3 toward = closest - bullet->GetPosition();
    const Vec3 u = length(toward) > 0.00001f ? normalize(toward) : kZero;
    const Ref<RectangleFOVWeapon> self = this;
    // The tip goes half a unit past the nearest point of the body's bounds, so the arrow sits in
    // the limb and not on its surface. If the bullet starts at that point, u is zero and nothing
    // is added.
    Tweens::Move(bullet, closest + 0.5f * u, kBulletSpeed).BySpeed().OnComplete(bullet, [self, bullet, victim, body] {
        if (!victim || !body) return SimplePool::Despawn(bullet);
        if (self) self->PlayMuzzle();
        const Vec3 forward = bullet->GetForward();
        const Ref<BloodController> blood =
            SimplePool::Spawn(PrefabStorage::Instance->bloodController, body->GetPosition(), LookRotation(-forward));
        blood->Object().SetParent(body->Object());
        blood->SplashBlood();
        SoundManager::GetInstance()->PlayWeaponSound(victim->role, true, victim->audioSource);
        // Both blood and arrow become children of the body, so they follow it when it moves or
        // falls.
        bullet->SetParent(body->Object());
        Tweens::DelayedCall(bullet, kStuckRealSeconds, [bullet] { ShrinkAway(bullet); });
        if (victim->GetHealth()->currentHealth > 0) return;
        Log::Info("Kill");
        // The credit for the kill needs the bow to exist still; the ragdoll and the push below do
        // not.
        if (self) self->targetedCharacters.insert(victim);
        if (self) self->character->Kill(victim);
        victim->ragdollController->SetRagdollActive(true);
        // The push follows the arrow's flight with a third as much lift, about 18 degrees upward
        // for a level shot. It is an impulse, so a heavier body gains less speed.
        body->AddForce(300.0f * forward + 100.0f * kUp, ForceMode::Impulse);
    });
}

void RectangleFOVWeapon::ShootEmpty() {
    const Ref<SceneObject> bullet = SpawnBullet();
    const SceneObject& holder = character->Object();
    const Ref<RectangleFOVWeapon> self = this;
    Tweens::Move(bullet, holder.GetPosition() + holder.GetForward() * Size().y, kMissSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete(bullet, [self] {
            if (self) self->PlayMuzzle();
        });
    // Started together with the flight and equally long, so the arrow has shrunk to nothing as it
    // reaches the end of the strip.
    ShrinkAway(bullet);
}

void RectangleFOVWeapon::DestroyBreakableObjects() {
    for (const auto& [prop, hit] : breakableObjects) {
        const Ref<SceneObject> bullet = SpawnBullet();
        const Ref<RectangleFOVWeapon> self = this;
        const Ref<SceneObject> target = prop;
        Tweens::Move(bullet, hit, kPropBulletSpeed).BySpeed().OnComplete(bullet, [self, bullet, target] {
            SimplePool::Despawn(bullet);
            if (!target) return;
            if (self) self->PlayMuzzle();
            // The position is saved first, as the prop may no longer be there to ask once it is
            // broken.
            const Vec3 where = target->GetPosition();
            BreakProp(target);
            const Ref<LevelManager> level = GameManager::Instance->GetCurrentLevelManager();
            // The level is asked once for each prop that an arrow really breaks, and the key
            // starts from where the prop stood.
            if (level && level->RequestKeySpawn()) SpawnKey(where);
        });
    }
}

}  // namespace fennick
