/*
 * Holds the conditions that move a character between wandering, attacking, chasing, dodging,
 * fetching a weapon and panicking. Those that start a move with a goal write that goal into the
 * end node before they return true, so a condition here is not a pure question and should be asked
 * only when a switch may follow. Those that end a move mostly compare the rest of the navigation
 * path with a small arrival distance. The searches walk the lists of the current level.
 */
#include "game/characters/transitions/mover_transitions.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/movers/ai_dodger.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/movers/ai_panic.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/arms/weapon.h"
#include "game/weapons/pickups/weapon_picker.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

float RemainingPath(const Character& character) { return character.FindNavAgent()->GetRemainingDistance(); }

}  // namespace

bool AttackTransition::IsConditionFullfilled() {
    const Ref<Character>& character = start.character;
    // The empty-handed case has to leave here, since the switch dereferences the weapon.
    if (!character->CanKill() || character->characterWeaponManager->IsNull()) return false;
    switch (character->characterWeaponManager->weapon->ShouldAIAttack()) {
        case AttackType::BREAK_OBJECT: return true;
        case AttackType::SHOULD_NOT_ATTACK: lastTimeFoundTarget = -1; return false;
        case AttackType::ATTACK_CHARACTER:
            if (lastTimeFoundTarget == -1) lastTimeFoundTarget = Time::GetGameTime();
            return true;
    }
    return false;
}

bool AttackOverTransition::IsConditionFullfilled() { return !start.character->isAttacking; }

CyclopsChaseTransition::CyclopsChaseTransition(CharacterBehaviour& start, AIMoveToPosition& end)
    : Transition(start, end), end(end), character(start.character) {}

bool CyclopsChaseTransition::IsConditionFullfilled() {
    // The first call only draws the moment of the first look. That moment is not moved on
    // afterwards, so once it has passed each call tests the distance: drawn as 0.4 at time 20, it
    // lets every call from 20.4 on look.
    if (nextCheckTime == -1) {
        UpdateNextCheckTime();
        return false;
    }
    if (Time::GetGameTime() < nextCheckTime || !IsPlayerNear()) return false;
    // This passes the spot where the player stands now; later steps of the player are not followed
    // from here.
    end.SetPosition(LevelManager::Instance->player->GetPosition());
    return true;
}

bool CyclopsChaseTransition::IsPlayerNear() const {
    constexpr float kNear = 30;
    const Ref<Character>& player = LevelManager::Instance->player;
    // The edge belongs to the range: exactly 30 units away gives 900 on both sides and counts as
    // near.
    return DistanceSquared(character->GetPosition(), player->GetPosition()) <= kNear * kNear;
}

void CyclopsChaseTransition::UpdateNextCheckTime() { nextCheckTime = Time::GetGameTime() + Random::Range(0.f, 1.f); }

AIDestinationReachedTransision::AIDestinationReachedTransision(AIMover& start, AIMover& end) : Transition(start, end) {}

bool AIDestinationReachedTransision::IsConditionFullfilled() {
    constexpr float kArrivalDistance = 0.5f;
    return RemainingPath(*start.character) < kArrivalDistance;
}

DodgeTransition::DodgeTransition(CharacterBehaviour& start, AIDodger& end) : Transition(start, end), dodger(end) {}

bool DodgeTransition::IsConditionFullfilled() {
    const Ref<Character>& self = start.character;
    const Vec3 position = self->GetPosition();
    const float size = self->GetSize();
    // A loop, not any_of: it also acts on the attacker that it finds.
    // NOLINTNEXTLINE(readability-use-anyofallof)
    for (const Ref<Character>& other : GameManager::Instance->GetCurrentLevelManager()->characters) {
        // The first armed character in list order that can reach this one is taken, not the
        // nearest, and sides are not asked about.
        if (!other || other == self || !other->CanKill() || !other->isAlive) continue;
        const std::shared_ptr<Weapon> weapon = other->characterWeaponManager->weapon;
        if (!weapon || !weapon->IsInRange(position, size)) continue;
        // The old route is dropped before the dodger takes over, so that its remaining length
        // cannot be mistaken for that of the side-step.
        self->GetNavAgent()->ClearPath();
        dodger.Target = other;
        return true;
    }
    return false;
}

DodgeEndTransition::DodgeEndTransition(AIDodger& start, CharacterBehaviour& end)
    : Transition(start, end), dodger(start) {}

bool DodgeEndTransition::IsConditionFullfilled() {
    constexpr float kArrivalDistance = 0.5f;
    // The flag is tested first: until the side-step has been worked out, a short remaining path
    // says nothing about arrival.
    return dodger.IsCalculatedPath && RemainingPath(*start.character) <= kArrivalDistance;
}

FindWeaponPickerTransition::FindWeaponPickerTransition(CharacterBehaviour& start, AIMoveToTarget& end)
    : Transition(start, end), mover(end) {
    // Drawing a wait at construction keeps characters created together from all searching at once.
    Reset();
}

void FindWeaponPickerTransition::Reset() {
    constexpr float kShortestWait = 0.3f, kLongestWait = 1.5f;
    timeToWait = Random::Range(kShortestWait, kLongestWait);
    lastCheckedTime = Time::GetGameTime();
}

// With a wait of 0.8 drawn at time 12, the search is allowed from 12.8 on.
bool FindWeaponPickerTransition::IsCheckable() const { return Time::GetGameTime() - lastCheckedTime >= timeToWait; }

bool FindWeaponPickerTransition::IsConditionFullfilled() {
    constexpr float kNear = 10;
    const Ref<Character>& character = start.character;
    if (!character->characterWeaponManager->IsNull() || !IsCheckable()) return false;
    for (const Ref<WeaponPicker>& picker : LevelManager::Instance->weaponPickerManager->weaponPickers) {
        // Empty entries are skipped, and so is a picker at exactly 10 units. The first match in
        // list order wins, even if another lies closer.
        if (!picker || DistanceSquared(picker->GetPosition(), character->GetPosition()) >= kNear * kNear) continue;
        mover.Target = picker->Object();
        return true;
    }
    // Only a failed search draws a new wait. A find returns before this, so the next call that
    // finds the character unarmed may search at once.
    Reset();
    return false;
}

PanicTransition::PanicTransition(CharacterBehaviour& start, AIPanic& end) : Transition(start, end), panic(end) {}

bool PanicTransition::IsConditionFullfilled() {
    const Ref<Character> target = FindTarget();
    if (!target) return false;
    panic.Chaser = target;
    return true;
}

Ref<Character> PanicTransition::FindTarget() const {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return nullptr;
    const Ref<Character>& self = start.character;
    const float hearing = self->GetHearingRadius();
    Ref<Character> nearest;
    float nearestDistance = kInfinity;
    for (const Ref<Character>& other : level->characters) {
        if (!other || !other->isAlive || other == self) continue;
        // Stealth is taken straight off the hearing radius: 8 less 3 leaves a reach of 5. At 10
        // the reach is held at 0, so only someone on the very same spot is heard.
        const float reach = std::max(hearing - other->collector->GetResource(CollectibleType::ReduceDetectRange), 0.f);
        const float away = distance(self->GetPosition(), other->GetPosition());
        // Each candidate must be within its own reach before it competes on distance. A quiet one
        // at 5.5 with a reach of 5 therefore loses to a plain one at 6. On a tie the earlier in
        // the list stays.
        if (away <= reach && away < nearestDistance) {
            nearest = other;
            nearestDistance = away;
        }
    }
    return nearest;
}

PanicOverTransition::PanicOverTransition(AIPanic& start, CharacterBehaviour& end)
    : Transition(start, end), panic(start) {}

bool PanicOverTransition::IsConditionFullfilled() {
    constexpr float kArrivalDistance = 0.4f;
    // With no one to flee the panic ends before the path is looked at.
    return !panic.Chaser || RemainingPath(*start.character) < kArrivalDistance;
}

}  // namespace fennick
