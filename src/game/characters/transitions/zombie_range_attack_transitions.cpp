/*
 * Decides when a ranged monster starts and stops its attack. A start comes either from a combat
 * event, which leaves a target and a flag for the next test to pick up, or from the monster's own
 * search; both routes write the target into the attack behaviour. The end transition reads that
 * same target back and checks its life, its distance and a random timer.
 */
#include "game/characters/transitions/zombie_range_attack_transitions.h"

#include "base/random.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/zombie_range_attack_behaviour.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {
namespace {

// Compares squares, which spares a square root; a distance equal to the radius still counts as
// within.
bool IsWithin(const Character& self, const Character& other, float radius) {
    return DistanceSquared(self.GetPosition(), other.GetPosition()) <= radius * radius;
}

}  // namespace

ZombieRangeAttackTransition::ZombieRangeAttackTransition(CharacterBehaviour& start, ZombieRangeAttackBehaviour& end)
    : Transition(start, end), attack(end), senses(start.character) {
    EventBroker::GetInstance()->OnCombat.Add(this, &ZombieRangeAttackTransition::OnCombatHandler);
}

bool ZombieRangeAttackTransition::IsConditionFullfilled() {
    // Reading the flag also clears it, so one event starts at most one attack. This route goes
    // past the gate and the tests of hearing and sight.
    if (std::exchange(isTriggerByEvent, false)) {
        attack.Target = triggerTarget;
        return true;
    }
    if (!gate.IsOpen()) return false;
    const Character& self = *start.character;
    // Sight is tested last, so only enemies already inside the hearing radius get that far.
    const Ref<Character> target = senses.FindEnemy([&](Character& other) {
        return other.CanDie() && IsWithin(self, other, self.GetHearingRadius()) && senses.Sees(other);
    });
    if (!target) return false;
    attack.Target = target;
    if (target->IsPlayer()) EventBroker::GetInstance()->EmitPlayerBeingTargetEvent(start.character);
    return true;
}

// A fight in which a monster is hurt draws every ranged monster nearby, whichever side the attacker is on.
void ZombieRangeAttackTransition::OnCombatHandler(const Ref<Character>& attacker, const Ref<Character>& victim) {
    if (!attacker || !victim || victim->role != Role::NextBot) return;
    const Ref<Character>& self = start.character;
    // The victim itself reacts at any distance. Other monsters measure how far they are from the
    // attacker, not from the victim. A second event before the next test replaces the first
    // target.
    if (victim == self ||
        distance(attacker->GetPosition(), self->GetPosition()) < GameManager::Instance->aiDetectToChaseRange) {
        triggerTarget = attacker;
        isTriggerByEvent = true;
    }
}

ZombieRangeAttackOverTransition::ZombieRangeAttackOverTransition(ZombieRangeAttackBehaviour& start,
                                                                 CharacterBehaviour& end)
    : Transition(start, end), attack(start), time(Random::Range(1.0f, 1.5f)) {}

bool ZombieRangeAttackOverTransition::IsConditionFullfilled() {
    const Ref<Character>& target = attack.Target;
    if (!target || !target->isAlive) return true;
    const Character& self = *start.character;
    if (!IsWithin(self, *target, self.GetHearingRadius())) return true;
    // The timer runs only while the target is alive and in earshot. If an attack ends early with
    // 0.4 seconds left, the next one lasts 0.4 seconds; one that runs out draws a new length for
    // its successor.
    time -= Time::GetDelta();
    if (time > 0) return false;
    time = Random::Range(0.75f, 1.5f);
    return true;
}

}  // namespace fennick
