/*
 * Breaks an object into ready-made shards and puts it together again. OnCreate records the pose of
 * the whole and the local pose of each shard, and stores the shards hidden. EnterCollision judges
 * an impact and calls Break, which launches them, and raising OnRestore runs Restore, which
 * gathers them again. The list of shards lasts through all of this, so a body or collider added at
 * one break is used again at the next.
 */
#include "game/household/objects/breakable.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

// An impact at speed 6 gives a force of 12, which kImpulsePerForce turns into an impulse of 3 on
// each shard.
constexpr float kForcePerSpeed = 2;
constexpr float kImpulsePerForce = 0.25f;
constexpr float kRestoreLift = 0.25f;
constexpr float kPieceDrag = 0.8f;
constexpr float kPieceAngularDrag = 2;
constexpr float kPieceRadiansPerSecond = 9;

}  // namespace

CONTENT_TYPE(Breakable);

void Breakable::Describe(Schema<Breakable>& schema) {
    schema.Required("forceThreshhold", &Breakable::forceThreshhold);
    schema.Required("pieces", &Breakable::pieces);
    schema.Field("isPartCentered", &Breakable::isPartCentered);
    schema.Field("isCenterNotPivot", &Breakable::isCenterNotPivot);
    schema.Field("centerPos", &Breakable::centerPos);
    schema.Field("OnBreak", &Breakable::OnBreak);
    schema.Field("OnRestore", &Breakable::OnRestore);
}

void Breakable::OnCreate() {
    OnRestore.Add(this, &Breakable::Restore);
    defaultPosition = GetPosition();
    defaultRotation = Object().GetRotation();
    // Most things in a house are never broken, and a body and a collider for each of their shards would cost more
    // than the rest of the thing.
    for (const auto& renderer : pieces->FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        SceneObject& shard = renderer->Object();
        PutAway(breakedParts.emplace_back(Piece{&shard, shard.Find<RigidBody>(), shard.Find<Collider>(),
                                                shard.GetLocalPosition(), shard.GetLocalRotation()}));
    }
}

// Called at each break, but adds only what is missing. A shard that came with its own body keeps
// that body's drag values.
void Breakable::MakeSolid(Piece& piece) {
    if (!piece.body) {
        piece.body = piece.shard->Add<RigidBody>();
        piece.body->drag = kPieceDrag;
        piece.body->angularDrag = kPieceAngularDrag;
    }
    if (!piece.collider) {
        const auto collider = piece.shard->Add<MeshCollider>();
        collider->SetConvex(true);
        piece.collider = collider;
    }
}

void Breakable::EnterCollision(const Collision& collision) {
    const float speed = length(collision.relativeVelocity);
    // An impact at exactly the threshold still breaks the object.
    if (speed < forceThreshhold) return;
    Break(isCenterNotPivot ? centerPos->GetPosition() : GetPosition(), speed * kForcePerSpeed);
}

void Breakable::Break(Vec3 center, float forceMagnitude) {
    SetActive(false);
    for (Piece& piece : breakedParts) {
        MakeSolid(piece);
        SceneObject& shard = *piece.shard;
        piece.collider->SetTrigger(false);
        piece.body->SetKinematic(false);
        // Detached before it is shown, so that the shard flies on its own and does not depend on
        // the parent it was stored under.
        shard.SetParent(nullptr);
        shard.SetActive(true);
        const Vec3 middle = isPartCentered ? piece.collider->GetBounds().GetCenter() : shard.GetPosition();
        const Vec3 outwards = Normalized(middle - center);
        piece.body->AddForce(outwards * forceMagnitude * kImpulsePerForce, ForceMode::Impulse);
        // The axis is level and at right angles to the flight, so the shard tumbles along its
        // path: flying along (1, 0, 0) it spins at (0, 0, -9). One that flies straight up or down
        // gets a zero cross product and no spin.
        piece.body->SetAngularVelocity(cross(kUp, outwards) * kPieceRadiansPerSecond);
    }
    OnBreak.Raise();
}

void Breakable::Restore() {
    Object().SetParent(nullptr);
    for (const Piece& piece : breakedParts) PutAway(piece);
    Object().SetPose(defaultPosition + kUp * kRestoreLift, defaultRotation);
    SetActive(true);
}

void Breakable::PutAway(const Piece& piece) {
    SceneObject& shard = *piece.shard;
    shard.SetActive(false);
    // A shard that has not flown yet may have neither part, as when OnCreate puts it away for the
    // first time.
    if (piece.body) piece.body->SetKinematic(true);
    if (piece.collider) piece.collider->SetTrigger(true);
    // The saved pose is relative to pieces, so the parent has to be set before the local position
    // and rotation.
    shard.SetParent(pieces);
    shard.SetLocalPosition(piece.localPosition);
    shard.SetLocalRotation(piece.localRotation);
}

}  // namespace fennick
