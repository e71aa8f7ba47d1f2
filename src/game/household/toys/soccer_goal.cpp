/*
 * Raises onGoalScored when a soccer ball enters the goal's trigger while moving inward. The inward
 * direction runs level from the goal to endPoint, and CheckScore compares the ball's velocity with
 * it.
 */
#include "game/household/toys/soccer_goal.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/house/components/colliger_event.h"

namespace fennick {

CONTENT_TYPE(SoccerGoal);

void SoccerGoal::Describe(Schema<SoccerGoal>& schema) {
    schema.Required("colligerEvent", &SoccerGoal::colligerEvent);
    schema.Required("endPoint", &SoccerGoal::endPoint);
    schema.Field("onGoalScored", &SoccerGoal::onGoalScored);
}

void SoccerGoal::OnFirstFrame() {
    // The direction is read once, so it holds as long as the goal is not turned.
    rightDir = endPoint->GetPosition() - GetPosition();
    rightDir.y = 0;
    colligerEvent->onEnterTrigger.Add(this, &SoccerGoal::CheckScore);
}

void SoccerGoal::CheckScore(const Ref<Collider>& other) {
    // Trigger colliders are passed over, so that one carried by the ball does not score along with
    // its solid collider.
    if (!other->Object().HasTag("Soccer Ball") || other->IsTrigger()) return;
    const Ref<RigidBody> body = other->GetBody();
    if (!body) return;
    if (IsGoingIn(body->GetVelocity(), rightDir)) onGoalScored.Raise();
}

// Height is ignored. With inward (1, 0, 0), a ball at (3, -2, 1) is about 18 degrees off and goes
// in, while one at (-1, 0, 0) is 180 degrees off and does not. Exactly 90 degrees does not count
// either.
bool SoccerGoal::IsGoingIn(Vec3 velocity, Vec3 inward) {
    constexpr float kRightAngle = 90;
    // Below this product of lengths there is no direction to speak of, and the angle counts as none.
    constexpr double kNoDirection = 1e-15;
    velocity.y = 0;
    if (double(length(velocity)) * length(inward) < kNoDirection) return true;
    return Angle(velocity, inward) < kRightAngle;
}

}  // namespace fennick
