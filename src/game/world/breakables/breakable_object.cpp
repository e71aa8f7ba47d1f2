/*
 * Breaks a prop into loose physics pieces and puts it together again when it is enabled. OnCreate
 * records the pose of each piece, Break frees the pieces and blasts them apart from
 * breakingPosition, and OnEnable restores the recorded poses. Whether the collider is enabled is
 * the only record of being broken, so switching it off elsewhere also makes the prop count as
 * broken.
 */
#include "game/world/breakables/breakable_object.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/world/breakables/ring_drop.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

CONTENT_TYPE(BreakableObject);
CONTENT_TYPE(Chest);

void BreakableObject::Describe(Schema<BreakableObject>& schema) {
    schema.Field("breakSound", &BreakableObject::breakSound);
    schema.Required("breakingPosition", &BreakableObject::breakingPosition);
    schema.Required("rigidbodies", &BreakableObject::rigidbodies);
    schema.Field("force", &BreakableObject::force);
    schema.Field("radius", &BreakableObject::radius);
    schema.Field("collectibleParameters", &BreakableObject::collectibleParameters);
    schema.Required("collider", &BreakableObject::collider);
    schema.Field("obstacle", &BreakableObject::obstacle);
    schema.Required("audioSource", &BreakableObject::audioSource);
    // The cast picks the overload without a position, since the bare name would be ambiguous.
    schema.Operation("Break", static_cast<void (BreakableObject::*)()>(&BreakableObject::Break));
}

void BreakableObject::OnCreate() {
    // The three lists share their indices with rigidbodies, so that list must keep its order and
    // size from here on.
    for (const Ref<RigidBody>& piece : rigidbodies) {
        positions.push_back(piece->Object().GetLocalPosition());
        rotations.push_back(piece->Object().GetLocalRotation());
        localScales.push_back(piece->Object().GetLocalScale());
    }
}

// Whole again whenever it comes back, so that a pooled or reloaded prop can be broken anew.
void BreakableObject::OnEnable() {
    collider->SetEnabled(true);
    if (obstacle) obstacle->SetEnabled(true);
    for (size_t i = 0; i < rigidbodies.size(); ++i) {
        const Ref<RigidBody>& piece = rigidbodies[i];
        // A shrink may still be waiting or running, and would go on scaling the restored piece.
        Tweens::Kill(piece->Object());
        piece->SetVelocity(kZero);
        piece->SetKinematic(true);
        piece->Object().SetLocalPosition(positions[i]);
        piece->Object().SetLocalRotation(rotations[i]);
        piece->Object().SetLocalScale(localScales[i]);
    }
}

bool BreakableObject::IsBroken() const { return !collider->IsEnabled(); }

void BreakableObject::Break() {
    if (IsBroken()) return;
    collider->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(false);
    // Loose pieces tumble round the characters rather than shoving them.
    const int piecesLayer = Layers::Named("IgnorePlayerCollider");
    for (const Ref<RigidBody>& piece : rigidbodies) {
        piece->Object().SetLayer(piecesLayer);
        // Must come before the explosion, because a kinematic body does not respond to forces.
        piece->SetKinematic(false);
        piece->SetVelocity(kZero);
        piece->AddExplosion(force, breakingPosition->GetPosition(), radius);
        ScaleToZero(piece);
    }
    SoundManager::GetInstance()->PlayFxSound(breakSound, audioSource);
    RingDrop::Drop(Object(), collectibleParameters, false);
}

void BreakableObject::Break(Vec3 impactPosition) {
    MoveBreakingPointTowards(impactPosition);
    Break();
}

void BreakableObject::MoveBreakingPointTowards(Vec3 impactPosition) {
    // From below the hit side, so that the pieces fly up and away from it.
    constexpr float kBelowEverything = -10;
    // For bounds from (0, 0, 0) to (1, 2, 1) and a hit at (3, 1, 0.5), the point becomes (1, 0,
    // 0.5), on the lower edge of the side that was hit. This relies on the prop lying above the
    // height of -10.
    breakingPosition->SetPosition(
        collider->GetBounds().ClosestPoint({impactPosition.x, kBelowEverything, impactPosition.z}));
}

Sequence BreakableObject::DelayedBreak(Vec3 impactPosition, float time) {
    co_await Seconds(time);
    // The prop may have been broken during the wait, in which case no second burst follows.
    Break(impactPosition);
}

void BreakableObject::ScaleToZero(const Ref<RigidBody>& item) {
    constexpr float kLingerSeconds = 3;
    constexpr float kShrinkSeconds = 1.5f;
    // A piece is gone 4.5 seconds after the break, and is then made kinematic so that it is no
    // longer simulated.
    Tweens::Scale(item->Object(), 0, kShrinkSeconds)
        .SetDelay(kLingerSeconds)
        .SetEase(Ease::InOutQuart)
        .OnComplete(item, [item] { item->SetKinematic(true); });
}

void Chest::Describe(Schema<Chest>& schema) { schema.Extends<BreakableObject>(); }

// The hit position is ignored, so the breaking point stays where it was placed. The qualified name
// is needed because this override hides the overload without a position.
void Chest::Break(Vec3 /*impactPosition*/) { BreakableObject::Break(); }

}  // namespace fennick
