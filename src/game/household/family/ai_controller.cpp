/*
 * Joins a family member's parts and carries out what happens to it: flinches, accidents, collapse
 * and the choice of whom to chase. It shares chaseTarget, isDamage and the agent with the
 * behaviour states, which read or change them as they run. Methods that change the state do so in
 * a fixed order, because leaving a state has effects of its own.
 */
#include "game/household/family/ai_controller.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/family/head_target_aim.h"
#include "game/household/family/human.h"
#include "game/household/family/human_ragdoll.h"
#include "game/household/family/human_tolerance.h"

namespace fennick {

using namespace BriselStringHelper;

CONTENT_TYPE(D_AiStat);
CONTENT_TYPE(AiController);

void D_AiStat::Describe(Schema<D_AiStat>& schema) {
    schema.Required("turningSpeed", &D_AiStat::turningSpeed);
    schema.Required("walkSpeed", &D_AiStat::walkSpeed);
    schema.Required("chaseSpeed", &D_AiStat::chaseSpeed);
    schema.Field("chaseTime", &D_AiStat::chaseTime);
    schema.Field("naughtyDetectRange", &D_AiStat::naughtyDetectRange);
    schema.Field("attackRange", &D_AiStat::attackRange);
    schema.Field("atkAnimTime", &D_AiStat::atkAnimTime);
    schema.Field("attackAoe", &D_AiStat::attackAoe);
    schema.Field("accidentDuration", &D_AiStat::accidentDuration);
    schema.Field("whatIsFloor", &D_AiStat::whatIsFloor);
}

void AiController::Describe(Schema<AiController>& schema) {
    schema.Required("collider", &AiController::collider);
    schema.Required("head", &AiController::head);
    schema.Required("agent", &AiController::agent);
    schema.Required("animator", &AiController::animator);
    schema.Field("headTargetAim", &AiController::headTargetAim);
    schema.Field("humanTolerance", &AiController::humanTolerance);
    schema.Required("humanRelated", &AiController::humanRelated);
    schema.Field("attackPoint", &AiController::attackPoint);
    schema.Required("dataRole", &AiController::dataRole);
    schema.Required("hitFxPos", &AiController::hitFxPos);
    schema.Field("onDamaged", &AiController::onDamaged);
}

void AiController::SetChaseTarget(const Ref<SceneObject>& target) {
    chaseTarget = target;
    if (!headTargetAim) return;
    if (target) {
        // Whatever the target is, the head follows the pet's own head. Members without a
        // headTargetAim still get the target, but do not look.
        headTargetAim->Toggle(true, RudozoVidur::Instance->player->catHead);
    } else {
        headTargetAim->Toggle(false, nullptr);
    }
}

void AiController::PlayAnimDamage() {
    constexpr float kFlinchSeconds = 0.5f;
    // A hit during the half second neither raises onDamaged again nor prolongs the flinch.
    if (isDamage) return;
    Log::Info("{} flinches", Object().name);
    onDamaged.Raise();
    isDamage = true;
    animator->SetTrigger(ANIM_PARAM_ISDAMAGE);
    agent->SetStopped(true);
    BriselHelper::CoroutineDelayedCall(*this, kFlinchSeconds, [this] {
        isDamage = false;
        // The member may have been knocked out during the delay; then the agent must stay stopped
        // instead of walking off with a limp body.
        agent->SetStopped(IsKnockedOut());
    });
}

void AiController::PlayAnimIdle() { animator->SetTrigger(ANIM_PARAM_ISIDLE); }

void AiController::PlayAnimPrank(TypeAccident typeAccident) {
    if (IsKnockedOut()) return;
    animator->SetTrigger(ANIM_PARAM_ISACCIDENT);
    // The accident's enum value, as a float, selects the animation, so the order of TypeAccident
    // must match the animator's.
    animator->SetFloat(ANIM_PRAM_ACCIDENT_FACTOR, static_cast<float>(typeAccident));
    human->ChangeState(Human::BehaviorState::Accident);
    // The end of an earlier accident, which this one cuts short, must not end the new animation.
    animator->ResetTrigger(ANIM_PARAM_ISIDLE);
    // Must follow the state change: leaving an earlier accident turns the effects off, and would
    // put out the new ones too.
    humanRelated->TurnOnAccidentEffect(typeAccident);
}

// Needs a humanTolerance with its ragdoll, so it is not for members that have none.
void AiController::Collapse() {
    // The state goes first, because the end of an accident starts a chase.
    human->ChangeState(Human::BehaviorState::Blank);
    // Leaving an accident sets the pet as target; this takes it away again.
    SetChaseTarget(nullptr);
    agent->ClearPath();
    agent->SetStopped(true);
    humanTolerance->ragdoll->EnableRagdoll();
    humanTolerance->ragdoll->AddForce(0, kOne, ForceMode::Impulse);
}

// A member without a humanTolerance cannot be knocked out, so the answer is false.
bool AiController::IsKnockedOut() const { return humanTolerance && humanTolerance->ragdoll->isActive; }

}  // namespace fennick
