/*
 * Turns a grabbed thing into a projectile. Interact disarms it and Trigger launches it: the
 * collider becomes solid, the body gets the force, and breaking and anger are armed. For things
 * that do not break, OnAfterFrame then checks the flight with a line cast until the speed falls
 * under speedLimit, and bounces the thing off what it passed through. A collision puts it back on
 * the resting layer. speedLimitExceeded and lastPosition carry the flight between frames.
 */
#include "game/household/objects/throwable_object.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/household/naughty/naughty_object.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/objects/breakable.h"

namespace fennick {
namespace {

constexpr char kRestingLayer[] = "InteractableObject";
constexpr char kFlyingLayer[] = "IgnorePlayerCollider";
constexpr float kLeastMoveSquared = 1e-10f;

}  // namespace

CONTENT_TYPE(ThrowableObject);

void ThrowableObject::Describe(Schema<ThrowableObject>& schema) {
    schema.Extends<GrabableObject>();
    schema.Field("forceMultiplier", &ThrowableObject::forceMultiplier);
    schema.Field("isBreakable", &ThrowableObject::isBreakable);
    schema.Field("breakable", &ThrowableObject::breakable);
    schema.Field("isNaughty", &ThrowableObject::isNaughty);
    schema.Field("naughtyObject", &ThrowableObject::naughtyObject);
    schema.Field("onThrow", &ThrowableObject::onThrow);
    schema.Field("onRestore", &ThrowableObject::onRestore);
    schema.Field("speedLimit", &ThrowableObject::speedLimit);
    schema.Field("refectModifier", &ThrowableObject::refectModifier);
}

void ThrowableObject::GetComponent() {
    GrabableObject::GetComponent();
    if (isNaughty && !naughtyObject) naughtyObject = Object().FindInChildren<NaughtyObject>(Search::IncludeHidden);
    if (isBreakable && !breakable) breakable = Find<Breakable>();
}

void ThrowableObject::OnFirstFrame() {
    GrabableObject::OnFirstFrame();
    onCollided.Add(this, [this] { naturalCollider->Object().SetLayer(Layers::Named(kRestingLayer)); });
    if (isBreakable) {
        SetUpBreaking();
    } else {
        onAttacked.Add(this, &ThrowableObject::PushAway);
    }
    if (isNaughty) {
        // Off until a throw arms it, and off again once it reports a collision.
        naughtyObject->SetEnabled(false);
        naughtyObject->OnCollide.Add(this, [this] { naughtyObject->SetEnabled(false); });
    }
}

void ThrowableObject::SetUpBreaking() {
    const auto system = NaughtySystem::Instance;
    const Ref<NaughtyActivity> activity = system ? system->AddNaughtyActivity(Object()) : nullptr;
    const auto arm = [this] {
        // Removing first keeps a single listener however often arm runs; two would handle one
        // impact twice.
        onCollided.Remove(breakable.Get(), &Breakable::EnterCollision);
        onCollided.Add(breakable.Get(), &Breakable::EnterCollision);
        breakable->SetEnabled(true);
    };

    onAttacked.Add(this, [this](const AttackInfo& attack) { breakable->Break(attack.atkPoint, attack.force); });
    breakable->OnBreak.Add(this, [this, activity] {
        // The broken thing stops dead, and its impacts no longer reach the breakable until
        // OnRestore runs arm again.
        rigidbody->SetVelocity(kZero);
        rigidbody->SetAngularVelocity(kZero);
        onCollided.Remove(breakable.Get(), &Breakable::EnterCollision);
        if (activity) activity->Notify();
    });
    breakable->OnRestore.Add(this, arm);
    arm();
}

void ThrowableObject::PushAway(const AttackInfo& attack) {
    const Vec3 away = Normalized(Flat(GetPosition() - attack.atkPoint));
    // VelocityChange ignores mass: a force of 3 with a multiplier of 2 adds 6 units a second
    // whatever the thing weighs.
    rigidbody->AddForce(away * attack.force * forceMultiplier, ForceMode::VelocityChange);
}

void ThrowableObject::SetArmed(bool on) {
    if (isBreakable) breakable->SetEnabled(on);
    if (isNaughty) naughtyObject->SetEnabled(on);
}

void ThrowableObject::Interact() {
    GrabableObject::Interact();
    // Ends the flight check; otherwise OnAfterFrame could move the held thing and would make its
    // collider solid.
    speedLimitExceeded = false;
    SetArmed(false);
}

void ThrowableObject::Trigger(Vec3 force) {
    GrabableObject::Trigger(force);
    naturalCollider->Object().SetLayer(Layers::Named(kFlyingLayer));
    naturalCollider->SetTrigger(false);
    // Has to come before AddForce, because a kinematic body ignores forces.
    rigidbody->SetKinematic(false);
    rigidbody->AddForce(force * forceMultiplier, ForceMode::VelocityChange);
    speedLimitExceeded = true;
    lastPosition = GetMiddle();
    onThrow.Raise();
    SetArmed(true);
}

void ThrowableObject::OnAfterFrame() {
    if (isBreakable || !speedLimitExceeded) return;
    // The line follows the middle, because the origin lies on the surface and would cross whatever it merely touches.
    const Vec3 position = GetMiddle();
    // lastPosition is left as it was, so tiny moves add up until they are worth a cast.
    if (DistanceSquared(position, lastPosition) < kLeastMoveSquared) return;
    const Vec3 velocity = rigidbody->GetVelocity();
    if (length(velocity) < speedLimit) speedLimitExceeded = false;

    // As a trigger, the thing's own collider is left out of the cast, which ignores triggers. It
    // must be made solid again below, or the thing would fall through the floor.
    naturalCollider->SetTrigger(true);
    const auto hit = Physics::CastLine(lastPosition, position, {LayerMask::All(), Triggers::Ignore});
    if (hit && Blocks(*hit)) {
        // Puts the middle on the point of impact. Moving from x = 0 to 3 through a wall at 2
        // shifts it by -1, and a speed of 20 straight into the wall comes back as 8 with the
        // default refectModifier of 0.4.
        Object().MoveBy(hit->point - position);
        rigidbody->SetVelocity(glm::reflect(velocity, hit->normal) * refectModifier);
    }
    lastPosition = GetMiddle();
    naturalCollider->SetTrigger(false);
}

void ThrowableObject::LogContact(const Collision& collision) const {
    const SceneObject& other = collision.collider->Object();
    Log::Error("{} touched {}, tagged '{}'", Object().name, other.name, other.tag);
}

bool ThrowableObject::Blocks(const RayHit& hit) const {
    // A throw is meant to pass through the thrower, and a limb through the rest of its body.
    if (&hit.Object() == &Object() || hit.collider->HasTag("Player")) return false;
    // Without a figure, anything else that the line meets blocks.
    return !rigidbody->figure || !hit.Object().IsWithin(*rigidbody->figure);
}

}  // namespace fennick
