/*
 * Answers an animator's questions about its controller: which parameters and states exist, whether
 * a condition holds, and which clip a name stands for. The written fields are loaded first, and
 * ControllerReader then runs on the controller.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/controller_reader.h"
#include "engine/model/model.h"
#include "engine/scene/schema.h"

namespace fennick {

// Comparisons are exact. By default a condition asks for a value other than 0, so an unset
// parameter fails it.
bool AnimatorCondition::IsMetBy(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
        case Test::AtMost: return value <= operand;
        case Test::AtLeast: return value >= operand;
    }
    return false;
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("base", &AnimatorController::base);
    schema.Field("model", &AnimatorController::model);
    schema.Field("fade", &AnimatorController::fadeSeconds);
    schema.Field("bools", &AnimatorController::writtenBools);
    schema.Field("ints", &AnimatorController::writtenInts);
    schema.Field("floats", &AnimatorController::writtenFloats);
    schema.Field("triggers", &AnimatorController::writtenTriggers);
    schema.Field("clips", &AnimatorController::writtenClips);
    schema.Field("states", &AnimatorController::writtenStates);
    schema.Field("any", &AnimatorController::writtenAny);
    schema.AfterLoad([](AnimatorController& controller) { ControllerReader(controller).Read(); });
}

const AnimatorParameter* AnimatorController::FindParameter(AnimatorKey key) const {
    // The first match wins, and the pointer holds only as long as the list is left unchanged.
    const auto found = std::ranges::find(parameters, key, &AnimatorParameter::key);
    return found == parameters.end() ? nullptr : &*found;
}

const AnimatorState* AnimatorController::FindState(AnimatorKey key) const {
    const auto found = std::ranges::find(states, key, &AnimatorState::key);
    return found == states.end() ? nullptr : &*found;
}

Clip AnimatorController::FindClip(const ContentNode& name, const Model* shown) const {
    if (name.IsNull()) return {};
    // The controller's own model takes precedence over the one that the animator shows.
    const Model* source = model ? model.Get() : shown;
    const auto own = clips.find(name.AsText());
    if (own == clips.end()) return FindModelClip(source, name);
    // The clip points into this controller's map rather than holding a copy.
    if (const auto* written = std::get_if<WrittenClip>(&own->second)) return {.written = written};
    const ContentNode& otherName = *std::get<const ContentNode*>(own->second);
    // A renamed clip is looked up in the model alone, so renames don't chain: if `walk` means
    // `stroll`, an entry for `stroll` is not consulted.
    return otherName.IsNull() ? Clip{} : FindModelClip(source, otherName);
}

CONTENT_TYPE(AnimatorController);

}  // namespace fennick
