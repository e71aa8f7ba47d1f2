/*
 * Drives animators, timeline players and pose modifiers from two phases. Modifiers are undone
 * before the animators update, and applied again once the players have updated.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/pose_modifier.h"
#include "engine/animation/timeline_player.h"

namespace fennick {
namespace {

enum class Who { Running, All };

template <class T>
void CallEach(std::vector<Ref<T>>& members, Who who, void (T::*method)()) {
    // Ended members go before the loop, so that no index shifts within it; one that ends during
    // the loop reads as null and is skipped.
    std::erase(members, nullptr);
    // By index, because an event may spawn more.
    for (size_t i = 0; i < members.size(); ++i) {
        T* member = members[i].Get();
        if (member && (who == Who::All || member->IsRunning())) {
            Guarded(member->GetLifeline(), [&] { (member->*method)(); });
        }
    }
}

}  // namespace

void AnimationSystem::Add(Animator& animator) { animators.emplace_back(animator); }
void AnimationSystem::Add(TimelinePlayer& player) { players.emplace_back(player); }
void AnimationSystem::Add(PoseModifier& modifier) { modifiers.emplace_back(modifier); }

void AnimationSystem::OnPhase(Phase phase) {
    if (phase == Phase::Animation) {
        // Disabled modifiers are included, so one switched off since its last Modify still gets
        // its Undo.
        CallEach(modifiers, Who::All, &PoseModifier::Undo);
        CallEach(animators, Who::Running, &Animator::Update);
    } else if (phase == Phase::Timelines) {
        CallEach(players, Who::Running, &TimelinePlayer::Update);
        CallEach(modifiers, Who::Running, &PoseModifier::Modify);
    }
}

}  // namespace fennick
