/*
 * Supplies the tests that bots use to find and judge others: who is an enemy, who is noticed,
 * heard and seen. FindEnemy does the walk over the level and leaves the choice to the caller's
 * test, which combines the rest. Sight has no far limit, so a caller that wants one adds a hearing
 * test.
 */
#include "game/characters/transitions/senses.h"

#include "base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

float GetStealth(Character& character) { return character.collector->GetResource(CollectibleType::ReduceDetectRange); }

}  // namespace

FrameGate::FrameGate(int period) : period(period), updateFrame(Random::Range(0, period)) {}

// With a period of 3 and a phase of 1 it opens in frames 1, 4, 7 and so on. The period must not be
// 0.
bool FrameGate::IsOpen() const { return Time::GetFrame() % period == updateFrame; }

Ref<Character> Senses::FindEnemy(const std::function<bool(Character&)>& passes) const {
    if (!LevelManager::Instance) return nullptr;
    for (const Ref<Character>& other : LevelManager::Instance->characters) {
        // The caller's test runs last, so it is given only living enemies and its ray casts are
        // not spent on others.
        if (other && other != self && !IsAlly(other) && other->isAlive && passes(*other)) return other;
    }
    return nullptr;
}

bool Senses::IsAlly(const Ref<Character>& other) const {
    return LevelManager::Instance->rulesController->IsAlly(other, self);
}

bool Senses::Notices(Character& other) { return Random::Value() <= other.CanDieRate(); }

bool Senses::Hears(Character& other) const {
    const float radius = self->GetHearingRadius();
    const float stealth = GetStealth(other);
    // Subtracting squares makes stealth weigh less than in StillHears: with a radius of 10 and a
    // stealth of 6, this hears up to 8 units, and StillHears up to 4.
    return DistanceSquared(self->GetPosition(), other.GetPosition()) <= radius * radius - stealth * stealth;
}

bool Senses::StillHears(Character& other) const {
    return distance(self->GetPosition(), other.GetPosition()) <= self->GetHearingRadius() - GetStealth(other);
}

bool Senses::IsFacing(const Character& other) const {
    // The cosine of about 75 degrees.
    constexpr float kEdgeOfView = 0.25f;
    // Looking along z, an offset of (3, 0, 4) gives 0.8 and is in view, while (4, 0, 1) gives
    // about 0.24 and is not.
    return dot(self->Object().GetForward(), Normalized(other.GetPosition() - self->GetPosition())) >= kEdgeOfView;
}

bool Senses::HasLineOfSight(const Character& other) const {
    constexpr Vec3 kEyeOffset{0, 1, 0};
    // Cast inwards: a ray passes out of a collider that it starts in, such as the closet that the bot hides in.
    return !Physics::CastLine(other.GetPosition() + kEyeOffset, self->GetPosition() + kEyeOffset, {blockers});
}

bool Senses::Sees(const Character& other) const {
    constexpr float kAllRoundShare = 0.4f;
    const bool isClose =
        distance(self->GetPosition(), other.GetPosition()) <= kAllRoundShare * self->GetHearingRadius();
    // With a hearing radius of 10, facing stops mattering within 4 units, but a wall still blocks.
    // The ray is cast last, only for those who pass the view test.
    return (isClose || IsFacing(other)) && HasLineOfSight(other);
}

}  // namespace fennick
