#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace fennick {

class Animator;
class PoseModifier;
class TimelinePlayer;

/// Runs the animators, then the timelines, then what modifies their poses; each kind in order of creation.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Add(TimelinePlayer& player);
    void Add(PoseModifier& modifier);

    void OnPhase(Phase phase) override;

private:
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<TimelinePlayer>> players;
    std::vector<Ref<PoseModifier>> modifiers;
};

}  // namespace fennick
