#pragma once

#include <functional>

#include "game/characters/behaviours/character_behaviour.h"

namespace fennick {

/// Something that a behaviour machine can wait for.
class IStateTransition {
public:
    virtual ~IStateTransition() = default;
    /// Asking has effects: it advances timers, draws random numbers and hands targets on.
    virtual bool IsConditionFullfilled() = 0;
};

/// A way from one behaviour to another, tested on every tick of the first.
class Transition : public IStateTransition, public Tracked {
public:
    Transition(CharacterBehaviour& start, CharacterBehaviour& end) : start(start), end(end) {}

    CharacterBehaviour& start;
    CharacterBehaviour& end;

    bool IsConditionFullfilled() override { return false; }
};

/// Appends a transition to those of `start`.
template <class Kind, class Start, class End, class... Args>
void Connect(Start& start, End& end, Args... args) {
    start.transitions.push_back(std::make_unique<Kind>(start, end, std::move(args)...));
}

/// Holds each time that it has been tested for so long. Leaving by another transition does not reset the count.
class TimeOverTransition : public Transition {
public:
    TimeOverTransition(CharacterBehaviour& start, CharacterBehaviour& end, float duration = 2)
        : Transition(start, end), duration(duration) {}

    bool IsConditionFullfilled() override;

private:
    float timeCount = 0;
    float duration;
};

/// Holds when a function says so.
class ConditionalTransition : public Transition {
public:
    using CheckCondition = std::function<bool()>;

    ConditionalTransition(CharacterBehaviour& start, CharacterBehaviour& end, CheckCondition condition)
        : Transition(start, end), conditionMethod(std::move(condition)) {}

    bool IsConditionFullfilled() override { return conditionMethod(); }

private:
    CheckCondition conditionMethod;
};

}  // namespace fennick
