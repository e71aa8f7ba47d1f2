/*
 * Builds the state machine of each kind of family member and feeds its animator. On the first
 * frame the shared states are registered, and then the subclass's InitializeState adds its own and
 * starts one of them through StartIn. From then on the states are updated in the frame and the
 * animator's parameters are set after it, so the animation shows the state that the update has led
 * to.
 */
#include "game/household/family/human.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/family/angry_states.h"
#include "game/household/family/peaceful_states.h"

namespace fennick {

namespace {

// These let the animator tell a walk from a run, and a run from standing below a pet that is out of reach.
const AnimatorKey kIsChasing{"isChasing"};
const AnimatorKey kPace{"pace"};

}  // namespace

CONTENT_TYPE(Human);
CONTENT_TYPE(Prowler);
CONTENT_TYPE(Baby);
CONTENT_TYPE(Granny);
CONTENT_TYPE(Woodman);

void Human::Describe(Schema<Human>& schema) {
    schema.Required("context", &Human::context);
    schema.Field("RHandPosition", &Human::RHandPosition);
    schema.Field("LHandPosition", &Human::LHandPosition);
    schema.Field("onChaseBegin", &Human::onChaseBegin);
    schema.Field("onCatch", &Human::onCatch);
    schema.Field("onSlap", &Human::onSlap);
    schema.Field("onCalm", &Human::onCalm);
}

void Human::OnFirstFrame() {
    // The constructors of the states bind references to the context and its agent, so both must be
    // in place before Register runs.
    context->Initialize(this);
    Register<HumanAccidentState, HumanTriggeredState, BlankState>();
    InitializeState();
}

void Human::AddState(std::unique_ptr<BaseState<BehaviorState>> state) {
    const BehaviorState key = state->StateKey;
    // A later state with the same key takes the place of the earlier one.
    States[key] = std::move(state);
}

void Human::StartIn(BehaviorState state) {
    IsFunctioning = true;
    TransitionToState(state);
}

void Human::ChangeState(BehaviorState newState) { TransitionToState(newState); }

Human::BehaviorState Human::GetFallbackState() const {
    // Granny registers no Patrol and so falls back to DoActivity; the other kinds here go back to
    // Patrol.
    return ContainState(BehaviorState::Patrol) ? BehaviorState::Patrol : BehaviorState::DoActivity;
}

bool Human::IsAboutToCatch() const {
    const auto* attack = dynamic_cast<const HumanAttackState*>(currentState.Get());
    return attack && !attack->HasCaught();
}

void Human::HoldTool(const Ref<SceneObject>& tool, bool isLeftHand) {
    tool->SetParent(isLeftHand ? LHandPosition : RHandPosition, Keep::LocalPose);
}

void Human::UpdateAnimation() {
    constexpr float kSlowestWalk = 0.1f;
    if (!IsFunctioning) return;
    const NavAgent& agent = *context->agent;
    Animator& animator = *context->animator;
    // This tests the speed that the agent is set to, while the pace below comes from its actual
    // velocity, so a blocked member can count as moving with a pace near 0.
    animator.SetBool(BriselStringHelper::ANIM_PARAM_ISMOVING,
                     agent.IsEnabled() && !agent.IsStopped() && agent.speed > kSlowestWalk);
    animator.SetBool(kIsChasing, IsChasing());
    animator.SetFloat(kPace, length(agent.GetVelocity()));
}

void Prowler::InitializeState() {
    Register<HumanPatrolState, HumanChaseState, HumanAttackState>();
    StartIn(BehaviorState::Patrol);
}

void Baby::InitializeState() {
    // ChaseIfProvoked finds no Chase state here, so a chase target does not end the patrol.
    Register<HumanPatrolState>();
    StartIn(BehaviorState::Patrol);
}

void Granny::InitializeState() {
    Register<HumanChaseState, HumanAttackState, HumanDoActivityState>();
    StartIn(BehaviorState::DoActivity);
}

void Woodman::InitializeState() {
    // WoodmanPatrolState is stored under the Patrol key, its base's default, which is how StartIn
    // finds it.
    Register<WoodmanPatrolState, HumanChaseState, HumanAttackState>();
    StartIn(BehaviorState::Patrol);
}

}  // namespace fennick
