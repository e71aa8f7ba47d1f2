#pragma once

#include <map>
#include <optional>
#include <variant>

#include "engine/animation/animator_key.h"
#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/written.h"

namespace fennick {

struct AnimatorParameter {
    enum class Kind { Bool, Number, Trigger };

    AnimatorKey key;
    Kind kind = Kind::Bool;
    float initial = 0;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

    bool IsMetBy(float value) const;

    AnimatorKey parameter;
    Test test = Test::NotEqual;
    float operand = 0;
    bool isTrigger = false;
};

struct AnimatorTransition {
    AnimatorKey to;
    std::vector<AnimatorCondition> conditions;
    /// The progress that the current state must have reached.
    float after = 0;
    float fadeSeconds = 0;
};

struct AnimatorState {
    /// A constant, or the parameter that holds it.
    using Amount = std::variant<float, AnimatorKey>;
    struct ClipEvent {
        float progress = 0;
        std::string call;
    };

    AnimatorKey key;
    /// The names of the clips that `pick` chooses among; a null one is the rest pose.
    std::vector<ContentNode> clips;
    Amount pick = 0.f;
    Amount speed = 1.f;
    /// Nothing for a random one.
    std::optional<Amount> offset = 0.f;
    bool loops = false;
    /// In order of progress.
    std::vector<ClipEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;
};

/// The states that an animator can be in, and when it goes from one to another. docs/animation.md has the format.
class AnimatorController : public DataAsset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    const AnimatorParameter* FindParameter(AnimatorKey key) const;
    const AnimatorState* FindState(AnimatorKey key) const;
    /// The clip that content names at `name`, for an animator that shows that model. Raises an error when there is
    /// none.
    Clip FindClip(const ContentNode& name, const Model* shown) const;
    float GetFadeSeconds() const { return fadeSeconds.value_or(kUsualFadeSeconds); }

    /// The first is the one to start in.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;

private:
    friend class ControllerReader;

    std::vector<AnimatorParameter> parameters;
    /// For a clip's name, another name in the model or a written clip.
    std::map<std::string, std::variant<const ContentNode*, WrittenClip>> clips;
    Ref<Model> model;
    std::optional<float> fadeSeconds;

    Ref<AnimatorController> base;
    Written writtenBools, writtenInts, writtenFloats, writtenTriggers, writtenClips, writtenStates, writtenAny;
};

}  // namespace fennick
