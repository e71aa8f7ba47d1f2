// How the manager finds what to offer.

#include "engine/physics/physics.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {
namespace {

/// A thing that is further off the aim than this is out of view.
constexpr float kWidestOfferDegrees = 42;

}  // namespace

Ref<InteractableObject> InteractManager::FindUsable(const Ref<Collider>& collider) const {
    // Empty both for a collider that is not in the map and for an object that is switched off for
    // interaction.
    const Ref<InteractableObject> object = collideHandler->TryGetObject(collider);
    return object && object->isInteractable ? object : nullptr;
}

Ref<InteractableObject> InteractManager::CheckIsInFrontOfObject() {
    const Ray aim{rayStartPoint->GetPosition(), rayStartPoint->GetForward()};
    if (Physics::CastRay(aim, rayLength, arrHits, {whatIsInteractable}) > 0) {
        // A thing that the aim is right on decides, even one that cannot be used.
        const Ref<InteractableObject> nearest = collideHandler->TryGetObject(arrHits.front().collider);
        // A collider that stands for no object does not decide, and the search goes on beside the
        // aim.
        if (nearest) return nearest->isInteractable ? nearest : nullptr;
    }
    // A tolerance of zero, the default, turns the wider search off.
    return aimTolerance == Vec2(0) ? nullptr : FindGrabableNearAim();
}

Ref<InteractableObject> InteractManager::FindGrabableNearAim() {
    const Vec3 eye = rayStartPoint->GetPosition();
    const Vec3 forward = rayStartPoint->GetForward();
    // The box starts at the eye and ends where the aim ray does: a length of 5 puts its centre at
    // 2.5 and reaches 2.5 each way.
    const int count =
        Physics::OverlapBox(eye + forward * rayLength / 2.f, Vec3(aimTolerance, rayLength / 2),
                            rayStartPoint->GetRotation(), arrFieldHits, {whatIsInteractable & ~whatIsWall});

    // Starts as the limit and shrinks with each find. Angles of 10, 6 and 8 leave the one at 6,
    // and of two equal angles the first stays.
    float bestDegrees = kWidestOfferDegrees;
    Ref<InteractableObject> best;
    for (const Ref<Collider>& collider : std::span(arrFieldHits).first(count)) {
        const Ref<InteractableObject> object = FindUsable(collider);
        if (!object || object->typeInteract != TypeInteract::Grab) continue;
        const Vec3 middle = object->GetMiddle();
        const float degrees = Angle(forward, middle - eye);
        // The angle is compared first, so a sight ray is cast only for a thing that would win.
        // IsInSight fills arrHits, not the buffer that this loop walks over.
        if (degrees >= bestDegrees || !IsInSight(*object, middle)) continue;
        bestDegrees = degrees;
        best = object;
    }
    return best;
}

std::vector<Ref<InteractableObject>> InteractManager::ScanField() {
    const Vec3 center = scanPoint->GetPosition();
    const int count = typeInteractScan == TypeInteractScan::BOX
                          ? Physics::OverlapBox(center, boxScanSize, kNoRotation, arrFieldHits, {whatIsInteractable})
                          : Physics::OverlapSphere(center, sphereScanRadius, arrFieldHits, {whatIsInteractable});

    // An object known by two colliders can be listed twice; OfferNearbyObjects still adds it only
    // once.
    std::vector<Ref<InteractableObject>> found;
    for (const Ref<Collider>& collider : std::span(arrFieldHits).first(count)) {
        const Ref<InteractableObject> object = FindUsable(collider);
        if (object && IsInSight(*object, object->GetBodyPosition())) found.push_back(object);
    }
    return found;
}

bool InteractManager::IsInSight(const InteractableObject& object, Vec3 point) {
    const Vec3 eye = rayStartPoint->GetPosition();
    // The ray ends at the point, so a wall behind the object does not hide it.
    const int count = Physics::CastRay({eye, point - eye}, distance(eye, point), arrHits, {whatIsWall});
    // An object may itself lie on a wall layer, so a single hit on its own collider does not hide
    // it. Any second hit does.
    return count == 0 || (count == 1 && arrHits.front().collider == object.naturalCollider);
}

}  // namespace fennick
