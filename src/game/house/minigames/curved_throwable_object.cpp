/*
 * While a ball is held, each frame works out a launch velocity from the level camera and draws the
 * arc it would give. Releasing the ball runs the same calculation once more and gives the result
 * to the rigid body, so the throw follows the line last shown. Interact and Trigger switch isHeld
 * and the line's object together, and the drawing depends on that flag. The minigame component at
 * the end stands apart: it only counts scores, shows the number and restarts an optional effect.
 */
#include "game/house/minigames/curved_throwable_object.h"

#include "engine/effects/line.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/camera/camera_controller.h"
#include "game/house/root/fennick_level_manager.h"

namespace fennick {

CONTENT_TYPE(CurvedThrowableObject);
CONTENT_TYPE(BallMinigame);

void CurvedThrowableObject::Describe(Schema<CurvedThrowableObject>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Required("trajectoryRender", &CurvedThrowableObject::trajectoryRender);
    schema.Field("useCustomForce", &CurvedThrowableObject::useCustomForce);
    schema.Field("customForce", &CurvedThrowableObject::customForce);
    schema.Field("maxRange", &CurvedThrowableObject::maxRange);
    schema.Field("throwSpeed", &CurvedThrowableObject::throwSpeed);
}

// The level part of the speed stays constant, so it alone fixes the flight time, and the upward
// part is then chosen to cover the rise in that time. The speed must be above zero, as the time is
// divided by it.
Vec3 ArcVelocity(Vec3 from, Vec3 target, float speed, Vec3 gravity) {
    const Vec3 level = Flat(target - from);
    const float distance = length(level);
    const float rise = target.y - from.y;
    if (distance <= CurvedThrowableObject::kLeastDistance) {
        // Straight up or down there is no flight time to share out: toss it just high enough to reach the target.
        return {0, rise > 0 ? std::sqrt(2 * std::abs(gravity.y) * rise) : 0, 0};
    }
    const float time = distance / speed;
    // Solves rise = v * t + g * t * t / 2 for v. With a target 20 away on the same height, a speed
    // of 20 and a gravity of -10, the time is 1 and v is (0 + 5) / 1 = 5.
    const float vertical = (rise - 0.5f * gravity.y * time * time) / time;
    return level / distance * speed + kUp * vertical;
}

Vec3 CurvedThrowableObject::CalculateVelocity() const {
    const SceneObject& rig = FennickLevelManager::Instance->cameraCtrl->Object();
    // A custom force skips the aiming altogether, so maxRange and throwSpeed have no effect on it.
    if (useCustomForce) return rig.DirectionToWorld(customForce);

    const Vec3 ball = GetPosition();
    Vec3 target = rig.GetPosition() + rig.GetForward() * maxRange;
    if (const auto hit =
            Physics::CastRay({rig.GetPosition(), rig.GetForward()}, maxRange, {LayerMask::All(), Triggers::Ignore})) {
        // The ray starts at the camera, so it can hit something nearer than the ball. Aiming there
        // would throw the ball backwards, so such a hit is dropped and the far point at maxRange
        // stays the target.
        if (dot(hit->point - ball, rig.GetForward()) > 0) target = hit->point;
    }
    return ArcVelocity(ball, target, throwSpeed, Physics::GetGravity());
}

Vec3 CurvedThrowableObject::GetTrajectoryPoint(Vec3 velocity, float time) const {
    // Uses the same constant gravity as ArcVelocity, so the arc passes through the target at
    // distance / speed seconds.
    return GetPosition() + velocity * time + 0.5f * Physics::GetGravity() * time * time;
}

void CurvedThrowableObject::OnFirstFrame() {
    ThrowableObject::OnFirstFrame();
    trajectoryRender->Object().SetActive(false);
}

void CurvedThrowableObject::Interact() {
    ThrowableObject::Interact();
    isHeld = true;
    trajectoryRender->Object().SetActive(true);
}

void CurvedThrowableObject::Trigger(Vec3) {
    ThrowableObject::Trigger(kZero);
    rigidbody->SetAngularVelocity(kZero);
    // Set after the base throw, so that this velocity replaces whatever speed the ball had by
    // then.
    rigidbody->SetVelocity(CalculateVelocity());
    isHeld = false;
    trajectoryRender->Object().SetActive(false);
}

void CurvedThrowableObject::OnAfterFrame() {
    // This takes the place of the plain throw's check for passing through walls: the arc has been looked along.
    if (isHeld) DrawPreview();
}

void CurvedThrowableObject::DrawPreview() {
    const Vec3 velocity = CalculateVelocity();
    previewPoints.assign(1, GetPosition());
    // The ball is held in the paws, and a line from it must not stop at its own collider or at the pet.
    const QueryFilter filter{LayerMask::All() & ~LayerMask::Of({"FPS", "Player", "IgnorePlayerCollider"}),
                             Triggers::Ignore};
    // Point 0 is the ball itself, so the last step is 99 and the line covers at most 99 * 0.05 =
    // 4.95 seconds of flight.
    for (int i = 1; i < kPreviewPoints; ++i) {
        const Vec3 point = GetTrajectoryPoint(velocity, static_cast<float>(i) * kPreviewStep);
        // Casting from the previous point to this one finds a thin wall between two samples, and
        // the line then ends on its surface.
        if (const auto hit = Physics::CastLine(previewPoints.back(), point, filter)) {
            previewPoints.push_back(hit->point);
            break;
        }
        previewPoints.push_back(point);
    }
    // The line is drawn through points of the world.
    trajectoryRender->points = previewPoints;
}

void BallMinigame::Describe(Schema<BallMinigame>& schema) {
    schema.Required("scoreDisplay", &BallMinigame::scoreDisplay);
    schema.Field("effect", &BallMinigame::effect);
    schema.Operation("Score", &BallMinigame::Score);
}

void BallMinigame::Score() {
    ++score;
    scoreDisplay->text = std::to_string(score);
    if (effect) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

}  // namespace fennick
