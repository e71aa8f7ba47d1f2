/*
 * Turns calls from the game into changes to the Bullet body in `BodyState`, and tells the physics
 * world what to wake, restart or look at again. Plain settings are stored here, and the simulation
 * reads them from the component. Whatever depends on the current pose or centre of mass goes
 * through `GetCurrentState`, which lets the world catch up first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/joint.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

// A NaN or an infinity in one component carries into the sum, so one test covers all three.
btVector3 Finite(Vec3 value) {
    if (!std::isfinite(value.x + value.y + value.z)) throw Error("a velocity or force must be finite");
    return ToBullet(value);
}

}  // namespace

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("mass", &RigidBody::mass);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("angularDrag", &RigidBody::angularDrag);
    schema.Field("kinematic", &RigidBody::kinematic);
    schema.Field("gravity", &RigidBody::gravity);
    schema.Field("walker", &RigidBody::walker);
    schema.Field("followsParent", &RigidBody::followsParent);
    schema.Field("detectsCollisions", &RigidBody::detectsCollisions);
    schema.Copied(&RigidBody::figure);
    schema.Operation("SetKinematic", &RigidBody::SetKinematic);
    schema.Operation("SetUseGravity", &RigidBody::SetUseGravity);
    // The fields are loaded without their setters, so this puts the loaded mass through the same
    // check.
    schema.AfterLoad([](RigidBody& body) { body.SetMass(body.mass); });
}

RigidBody::RigidBody() : state(std::make_unique<BodyState>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return;
    SystemOf<PhysicsWorld>().Restart(*state);
    state->Stop();
    // Whether the body is dynamic decides what its colliders count as, so their rules are stale
    // too.
    NoteRules();
    if (const Ref<Joint> joint = Find<Joint>(); joint && on) joint->CloseGap();
}

void RigidBody::SetUseGravity(bool on) {
    if (std::exchange(gravity, on) != on) SystemOf<PhysicsWorld>().Wake(*state);
}

void RigidBody::SetDetectCollisions(bool on) {
    if (std::exchange(detectsCollisions, on) != on) NoteRules();
}

void RigidBody::SetMass(float newMass) {
    // Written as a negation so that NaN is refused as well.
    if (!(newMass > 0)) throw Error("a mass must be positive");
    mass = newMass;
    // The inertia is scaled by the mass, and is worked out again when next needed.
    state->massIsStale = true;
}

// A kinematic body may hold an inferred velocity for the solver's use, which is not shown to
// callers.
Vec3 RigidBody::GetVelocity() const { return kinematic ? kZero : FromBullet(state->rigid.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    state->rigid.setLinearVelocity(Finite(velocity));
    state->isDriven = Flat(velocity) != kZero;
    constexpr float kStill = 0.001f;
    // Setting a velocity of zero again and again does not wake a sleeping body.
    if (length(velocity) > kStill) SystemOf<PhysicsWorld>().Wake(*state);
}

Vec3 RigidBody::GetAngularVelocity() const { return kinematic ? kZero : FromBullet(state->rigid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (kinematic || walker) return;
    state->rigid.setAngularVelocity(Finite(velocity));
    if (velocity != kZero) SystemOf<PhysicsWorld>().Wake(*state);
}

Vec3 RigidBody::GetVelocityAt(Vec3 point) const {
    return kinematic ? kZero : FromBullet(VelocityAt(GetCurrentState().rigid, ToBullet(point)));
}

bool RigidBody::IsSleeping() const { return !GetCurrentState().isAwake; }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    AddForceAt(force, FromBullet(GetCurrentState().rigid.getCenterOfMassPosition()), mode);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    // A zero force returns before the wake at the end, so it does not disturb a sleeping body.
    if (kinematic || !IsRunning() || force == kZero) return;
    // This comes before the lever is measured, since updating the mass can shift the centre of
    // mass.
    btRigidBody& rigid = GetCurrentState().rigid;
    const bool mindsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // Bullet divides by the mass, so modes that ignore it multiply by it first: an acceleration of
    // 3 on a mass of 5 is a force of 15.
    const btVector3 push = Finite(mindsMass ? force : force * mass);
    const btVector3 lever = Finite(point) - rigid.getCenterOfMassPosition();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid.applyForce(push, lever);
    } else {
        rigid.applyImpulse(push, lever);
    }
    SystemOf<PhysicsWorld>().Wake(*state);
}

void RigidBody::AddExplosion(float force, Vec3 origin, float radius, ForceMode mode) {
    const Vec3 middle = FromBullet(GetCurrentState().rigid.getCenterOfMassPosition());
    // The blast meets the near side, which sets the body tumbling.
    Vec3 struck = middle;
    // The search starts from the centre of mass, so a body without colliders is struck there.
    for (const ColliderState* part : state->colliders) {
        const Vec3 near = part->collider.ClosestPoint(origin);
        if (distance(near, origin) < distance(struck, origin)) struck = near;
    }
    // With a radius of 4 and the struck point 1 away, the strength is 0.75. The direction below
    // runs to the centre of mass, or straight up if the blast is exactly there.
    const float strength = radius > 0 ? Clamp01(1 - distance(struck, origin) / radius) : 1;
    const Vec3 away = Normalized(middle - origin);
    AddForceAt((away == kZero ? kUp : away) * force * strength, struck, mode);
}

void RigidBody::OnEnable() {
    SystemOf<PhysicsWorld>().Restart(*state);
    NoteRules();
}

void RigidBody::OnDisable() {
    SystemOf<PhysicsWorld>().Remove(*state);
    state->Stop();
}

void RigidBody::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) state->isPlaced = false;
    if (change == ObjectChange::Parent || change == ObjectChange::Pose) SystemOf<PhysicsWorld>().NotePose(*state);
}

void RigidBody::NoteRules() {
    // Nothing is lost by leaving early, because `OnEnable` notes the rules again.
    if (!IsRunning()) return;
    for (const Ref<Collider>& collider : Object().FindAllInChildren<Collider>()) {
        SystemOf<PhysicsWorld>().NoteRules(ColliderState::Of(*collider));
    }
}

BodyState& RigidBody::GetCurrentState() const {
    SystemOf<PhysicsWorld>().CatchUp();
    // Only for a dynamic body: the update gives the Bullet body a mass and clears its kinematic
    // flag.
    if (state->IsDynamic()) state->UpdateMass();
    return *state;
}

CONTENT_TYPE(RigidBody);

}  // namespace fennick
