/*
 * Casts a short ray along the character's gaze whenever `OnDoRole` fires and acts on the first
 * thing hit. A door is tried first, then a "Tuts" marker, then a loose body.
 */
#include "game/world/doors/character_interactor.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/world/doors/i_openable.h"

namespace fennick {
namespace {

constexpr float kRayHeight = 2.25f;
constexpr float kReach = 3;
constexpr float kPushForce = 4;
constexpr float kMarkerLingerSeconds = 3;

}  // namespace

CONTENT_TYPE(CharacterInteractor);

void CharacterInteractor::Describe(Schema<CharacterInteractor>& schema) {
    schema.Field("isPlayer", &CharacterInteractor::isPlayer);
}

void CharacterInteractor::OnFirstFrame() {
    character = Find<Character>();
    // The ray sees only these two layers. A door that `MarkOpen` has moved to "House" is therefore
    // passed over until it is shut again.
    layers = LayerMask::Of({"Door", "Collectibles"});
    character->OnDoRole.Add(this, &CharacterInteractor::OnUpdate);
}

void CharacterInteractor::OnUpdate() {
    if (!character->isAlive) return;
    // The ray starts 2.25 above the character's position but follows the camera, so looking up or
    // down changes what is in reach.
    const Ray gaze{GetPosition() + kUp * kRayHeight, character->perspectiveCamera->Object().GetForward()};
    const std::optional<RayHit> hit = Physics::CastRay(gaze, kReach, {layers});
    if (!hit) return;

    const Ref<SceneObject> faced = hit->collider->Object();
    if (const Ref<IOpenable> door = faced->FindInParents<IOpenable>()) {
        // Every character opens what it faces, but only the one the player steers counts as the player.
        door->OpenDoor(*hit, isPlayer && character->IsPlayer());
    } else if (faced->HasTag("Tuts")) {
        Tweens::DelayedCall(faced, kMarkerLingerSeconds, [faced] { faced->SetActive(false); });
    } else if (const Ref<RigidBody> body = hit->collider->GetBody()) {
        // The normal points out of the surface, so the minus sign pushes the body away from the
        // character, at the point that was hit.
        body->AddForceAt(-kPushForce * hit->normal, hit->point);
    }
}

}  // namespace fennick
