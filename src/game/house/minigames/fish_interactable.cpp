#include "game/house/minigames/fish_interactable.h"

#include <array>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/cosmetic_random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/sound/sound_player.h"
#include "game/house/world/respawn_system.h"
#include "game/world/water/buoyancy.h"

namespace fennick {
namespace {

/// How long a fish swims toward one point before it rests anyway.
constexpr float kSwimSeconds = 3.5f;
constexpr float kArrivedDistance = 0.1f;
constexpr float kTurnRadiansPerSecond = 4.1887903f;
/// Below this cosine of the angle to its goal a fish swims slowly while it turns.
constexpr float kSharpTurnCosine = 0.5f;
constexpr float kSlowSwimSpeed = 1;
constexpr float kSwimSpeed = 2;
constexpr Vec2 kRestSeconds{5, 10};
/// A new goal stops this short of whatever is in the way.
constexpr float kGoalClearance = 1;
constexpr float kLevelTurnDegreesPerSecond = 80;
constexpr float kSlowDownSeconds = 0.1f;
/// A fish thrown into water revives no sooner than this.
constexpr float kReviveDelay = 0.6f;

/// Turns a direction toward another by no more than the angle.
Vec3 TurnToward(Vec3 from, Vec3 to, float maxRadians) {
    const float angle = std::acos(std::clamp(dot(from, to), -1.f, 1.f));
    if (angle <= maxRadians) return to;
    const Vec3 axis = cross(from, to);
    const Vec3 turnAxis = LengthSquared(axis) > 1e-8f ? Normalized(axis) : kUp;
    return Normalized(glm::angleAxis(maxRadians, turnAxis) * from);
}

}  // namespace

CONTENT_TYPE(FishInteractable);

void FishInteractable::Describe(Schema<FishInteractable>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Required("respawnCtrl", &FishInteractable::respawnCtrl);
    schema.Required("animator", &FishInteractable::animator);
    schema.Required("buoyancyCtrl", &FishInteractable::buoyancyCtrl);
    schema.Required("soundPlayer", &FishInteractable::soundPlayer);
}

void FishInteractable::OnFirstFrame() {
    ThrowableObject::OnFirstFrame();
    tank = originTank = Object().FindInParents<FishTank>();
    respawnCtrl->OnRespawn.Add(this, &FishInteractable::Respawn);
    if (!tank) {
        Log::Error("No fish tank found for {}", Object().name);
        SetActive(false);
        return;
    }
    Respawn();
    // A claw does not push a fish about.
    onAttacked.RemoveAllListeners();
}

void FishInteractable::Respawn() {
    tank = originTank;
    Resucitate(originTank);
    SetActive(true);
    Object().SetPosition(tank->GetRandomPos());
    Object().SetEuler({0, DrawCosmetic(0, 360), 0});
}

void FishInteractable::Resucitate(const Ref<FishTank>& newTank) {
    swimming = true;
    tank = newTank;
    destination = tank->GetRandomPos();
    activeTime = Time::GetGameTime();
    animator->Play("Swim", DrawCosmetic(0, 1));
    Object().SetParent(tank->Object());
    naturalCollider->SetTrigger(true);
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
    rigidbody->SetUseGravity(false);
    buoyancyCtrl->SetEnabled(false);
    soundPlayer->StopSound();
    tank->OnRecusiate.Raise();
}

void FishInteractable::OnFrame() {
    if (swimming) return Swim();
    if (despawnTime > 0 && Time::GetGameTime() > despawnTime) {
        despawnTime = -1;
        SetActive(false);
        respawnCtrl->SetRespawnTime(tank->GetRespawnTime());
        respawnCtrl->StartCountdown();
    }
}

void FishInteractable::Swim() {
    const float now = Time::GetGameTime();
    if (now < activeTime || !tank) return;
    SceneObject& fish = Object();
    const Vec3 toGoal = destination - fish.GetPosition();
    if (now < activeTime + kSwimSeconds && length(toGoal) > kArrivedDistance) {
        const Vec3 goal = Normalized(toGoal);
        const Vec3 forward = TurnToward(fish.GetForward(), goal, kTurnRadiansPerSecond * Time::GetDelta());
        fish.SetForward(forward);
        const float speed = dot(forward, goal) < kSharpTurnCosine ? kSlowSwimSpeed : kSwimSpeed;
        rigidbody->SetVelocity(forward * speed);
        return;
    }
    Rest();
}

void FishInteractable::Rest() {
    SceneObject& fish = Object();
    activeTime = Time::GetGameTime() + DrawCosmetic(kRestSeconds.x, kRestSeconds.y);
    const Vec3 from = fish.GetPosition();
    destination = tank->GetRandomPos();
    if (const auto hit = Physics::CastLine(from, destination, {LayerMask::All(), Triggers::Ignore})) {
        destination = hit->point - Normalized(destination - from) * kGoalClearance;
    }
    const Vec3 heading{0, fish.GetEuler().y, 0};
    levelTurn.Kill();
    levelTurn = Tweens::Rotate(fish, heading, kLevelTurnDegreesPerSecond).BySpeed();
    slowDown.Kill();
    const Ref<RigidBody> body = rigidbody;
    slowDown = Tweens::To(
        this, [body] { return body->GetVelocity(); }, [body](Vec3 velocity) { body->SetVelocity(velocity); }, kZero,
        kSlowDownSeconds);
}

void FishInteractable::Interact() {
    ThrowableObject::Interact();
    Caught();
}

void FishInteractable::Caught() {
    swimming = false;
    animator->Play("Caught");
    rigidbody->SetUseGravity(true);
    despawnTime = -1;
    revive.Stop();
    levelTurn.Kill();
    slowDown.Kill();
    buoyancyCtrl->SetEnabled(true);
    soundPlayer->PlaySound();
}

void FishInteractable::Trigger(Vec3 force) {
    ThrowableObject::Trigger(force);
    despawnTime = Time::GetGameTime() + kLostAfterSeconds;
    // A paw that dips into the tank lets go in the water, where no contact begins any more.
    std::array<Ref<Collider>, 8> touching;
    const Bounds bounds = naturalCollider->GetBounds();
    const int count = Physics::OverlapBox(bounds.GetCenter(), bounds.GetExtents(), kNoRotation, touching);
    for (const Ref<Collider>& other : std::span(touching).first(count)) {
        if (other->HasTag(Buoyancy::kWaterTag)) OnTriggerBegin(*other);
    }
}

void FishInteractable::OnTriggerBegin(Collider& other) {
    // Only a thrown or dropped fish is solid; a swimming one is a trigger of its own.
    if (swimming || naturalCollider->IsTrigger() || !other.HasTag(Buoyancy::kWaterTag)) return;
    const Ref<FishTank> water = other.Object().Find<FishTank>();
    if (!water) return;
    // Only something solid between the two counts: other fish swim as triggers, and the water's own sides are no wall.
    const auto hit =
        Physics::CastLine(GetMiddle(), other.ClosestPoint(GetMiddle()), {LayerMask::All(), Triggers::Ignore});
    if (hit && &hit->Object() != &Object() && &hit->Object() != &other.Object()) return;
    revive.Stop();
    revive = Run(WaitResucitate(water));
}

Sequence FishInteractable::WaitResucitate(Ref<FishTank> newTank) {
    co_await Seconds(kReviveDelay);
    while (!buoyancyCtrl->inWater) co_await NextFrame();
    Resucitate(newTank);
}

}  // namespace fennick
