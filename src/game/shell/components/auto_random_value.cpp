/*
 * Schedules a draw on entering an animator state and, when the delay is over, writes a random
 * integer into the animator unless the animator has moved on.
 */
#include "game/shell/components/auto_random_value.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {

CONTENT_TYPE(AutoRandomValue);

void AutoRandomValue::Describe(Schema<AutoRandomValue>& schema) {
    schema.Required("valueParameter", &AutoRandomValue::valueParameter);
    schema.Field("minValue", &AutoRandomValue::minValue);
    schema.Field("maxValue", &AutoRandomValue::maxValue);
    schema.Field("stopValue", &AutoRandomValue::stopValue);
    schema.Field("transitionParameter", &AutoRandomValue::transitionParameter);
    schema.Field("percentCompleteBeforeCallTrigger", &AutoRandomValue::percentCompleteBeforeCallTrigger);
}

void AutoRandomValue::OnStateEnter(Animator& animator) {
    const float realSeconds = animator.GetStateSeconds() * percentCompleteBeforeCallTrigger;
    // A state of 2 seconds with a fraction of 0.5 draws after 1 second. The controller is
    // remembered so that Draw can tell whether it was swapped during the wait.
    Tweens::DelayedCall(
        this, realSeconds,
        std::bind_front(&AutoRandomValue::Draw, this, Ref<Animator>(animator), animator.GetController()));
}

void AutoRandomValue::Draw(const Ref<Animator>& animator, const Ref<AnimatorController>& enteredIn) const {
    const bool shouldStop = !animator || !animator->IsRunning() || animator->GetController() != enteredIn;
    if (shouldStop || animator->GetInt(valueParameter) == stopValue) return;
    // The upper bound of Range is left out, hence the added one: 0 and 3 become Range(0, 4), which
    // gives 0 to 3. The value is set before the trigger so that the transition finds it in place.
    animator->SetInt(valueParameter, Random::Range(minValue, maxValue + 1));
    if (!transitionParameter.empty()) animator->SetTrigger(transitionParameter);
}

}  // namespace fennick
