/*
 * Connects collider components to the physics world through a state object that each collider owns
 * for its whole life. Changes are only noted with the world, which takes them in when it catches
 * up. Questions to a single collider make it catch up first, so they see changes made just before.
 * A collider that is not live in the world reads its object afresh for each question.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/shape_queries.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

SceneObject& OwnerOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.GetBody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

SceneObject& RayHit::Object() const { return OwnerOf(*collider); }

SceneObject& Collision::Object() const { return OwnerOf(*collider); }

void Collider::Describe(Schema<Collider>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("center", &Collider::center);
    schema.Field("trigger", &Collider::trigger);
    schema.Field("friction", &Collider::friction);
    schema.Field("bounce", &Collider::bounce);
    schema.Operation("SetTrigger", &Collider::SetTrigger);
    schema.AfterLoad([](const Collider& collider) {
        if (collider.friction < 0) throw Error("friction cannot be negative");
    });
}

Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
    // Setting the same value again notes nothing.
    if (std::exchange(trigger, on) != on) SystemOf<PhysicsWorld>().NoteRules(*state);
}

Vec3 Collider::GetCenter() const { return center ? *center : GetDefaultCenter(); }

void Collider::SetCenter(Vec3 local) {
    center = local;
    Reshape();
}

Ref<RigidBody> Collider::GetBody() const {
    // The search starts at the collider's own object. A disabled body is passed over, so the
    // collider may belong to one further up, or to none.
    for (Ref<SceneObject> above = Object(); above; above = above->GetParent()) {
        if (const Ref<RigidBody> body = above->Find<RigidBody>(); body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::GetBounds() const { return BoundsOf(GetCurrentState().solid); }

Vec3 Collider::ClosestPoint(Vec3 point) const { return ClosestPointOn(GetCurrentState().solid, point); }

std::optional<RayHit> Collider::CastRay(const Ray& ray, float maxDistance) const {
    const ColliderState& current = GetCurrentState();
    std::optional<RayHit> hit = CastRayAt(current.solid, ray, maxDistance);
    // The cast works on the bare shape, so the collider is filled in afterwards.
    if (hit) hit->collider = current.collider;
    return hit;
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const { AppendSurface(GetCurrentState().solid, corners); }

void Collider::Reshape() {
    // The flag goes up before the world is told, because a pose note alone does not say that the
    // shape must be made again.
    state->shapeIsStale = true;
    SystemOf<PhysicsWorld>().NotePose(*state);
}

void Collider::OnEnable() { SystemOf<PhysicsWorld>().Add(*state); }

void Collider::OnDisable() { SystemOf<PhysicsWorld>().Remove(*state); }

void Collider::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose) {
        SystemOf<PhysicsWorld>().NotePose(*state);
    } else if (change != ObjectChange::Children) {
        SystemOf<PhysicsWorld>().NoteRules(*state);
    }
}

ColliderState& Collider::GetCurrentState() const {
    SystemOf<PhysicsWorld>().CatchUp();
    // The world does not keep such a state up to date, so this has to happen at every call.
    if (!state->IsLive()) state->ReadObject();
    return *state;
}

}  // namespace fennick
