/*
 * Makes a pet follow a shifting spot behind its owner, with the agent planning the path and this
 * component moving the object. `Init` supplies the owner, and until then the frame update does
 * nothing. Each frame gives the agent a destination and speed, then uses its next position for the
 * animation, the turn and the move.
 */
#include "game/characters/appearance/pet_controller.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/shell/utilities/vector_ulti.h"

namespace fennick {
namespace {

// A squared length, so steps shorter than 0.00001 units count as standing still.
constexpr float kLeastSquaredStep = 1e-10f;

}  // namespace

void PetController::Describe(Schema<PetController>& schema) {
    schema.Required("animator", &PetController::animator);
    schema.Required("agent", &PetController::agent);
    schema.Field("radiusBehindOwner", &PetController::radiusBehindOwner);
    schema.Field("speed", &PetController::speed);
    schema.Field("offsetTimeDelay", &PetController::offsetTimeDelay);
}

// `OnFrame` writes the position and rotation itself, and the agent must not write them as well.
void PetController::OnCreate() { agent->drivesPosition = agent->drivesRotation = false; }

void PetController::Init(const Ref<Character>& player) {
    owner = player;
    // The spot behind the owner may well be inside a wall.
    const Vec3 behind = owner->GetPosition() + GetOffsetPositionTowardOwner();
    agent->Warp(Navigation::FindNearestPoint(behind, radiusBehindOwner).value_or(behind));
    animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

float PetController::GetSpeed() const { return std::max(owner->GetSpeed(), speed); }

Vec3 PetController::GetOffsetPositionTowardOwner() {
    constexpr int kSpreadDegrees = 90;
    // Keeps one offset until the delay runs out, as a new random angle on every frame would make
    // the destination jump about.
    if (offsetTimeCounter > 0) {
        offsetTimeCounter -= Time::GetDelta();
        return offsetLastPosition;
    }
    offsetTimeCounter = offsetTimeDelay;
    // Spreads the spot up to 90 degrees to either side of straight behind.
    const float angle = VectorUlti::GetAngleFromVector(-owner->Object().GetForward()) +
                        static_cast<float>(Random::Range(-kSpreadDegrees, kSpreadDegrees));
    offsetLastPosition = VectorUlti::GetVectorFromAngle(angle) * radiusBehindOwner;
    return offsetLastPosition;
}

void PetController::OnFrame() {
    constexpr float kTopSpeed = 20;
    if (!owner) return;
    agent->SetDestination(owner->GetPosition() + GetOffsetPositionTowardOwner());
    // With a radius of 2, a distance of 4 gives a lag of 1 and the plain speed, and 8 doubles it
    // up to the cap. The radius must not be zero.
    const float lag = distance(owner->GetPosition(), GetPosition()) / (2 * radiusBehindOwner);
    agent->speed = std::min(GetSpeed() * lag, kTopSpeed);

    const Vec3 next = agent->GetNextPosition();
    animator->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run),
                      DistanceSquared(next, GetPosition()) >= kLeastSquaredStep);
    RotateFacing(next - GetPosition());
    // Moving comes last, since the run test and the turn both measure the step from the old
    // position.
    Object().SetPosition(next);
}

void PetController::RotateFacing(Vec3 directionFacing) {
    constexpr float kDegreesPerCall = 10;
    if (LengthSquared(directionFacing) < kLeastSquaredStep) return;
    // The limit is per call, not per second, so a quarter turn takes nine frames.
    Object().SetRotation(RotateTowards(Object().GetRotation(), LookRotation(directionFacing), kDegreesPerCall));
}

CONTENT_TYPE(PetController);

}  // namespace fennick
