/*
 * Picks the target of a new chase and hands it to the chase node before reporting true, so the
 * node has its aim when the switch comes. The target is either an attacker remembered from a
 * combat event, which goes first, or the result of a search of the level. Both wait for the gate,
 * so an attack between two open frames is kept until the next one.
 */
#include "game/characters/transitions/chase_transition.h"

#include "game/characters/actor/character.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/movers/ai_chaser.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

ChaseTransition::ChaseTransition(CharacterBehaviour& start, ChaseBehaviour& end) : ChaseTransition(start, end, end) {}

ChaseTransition::ChaseTransition(CharacterBehaviour& start, AIChaser& end) : ChaseTransition(start, end, end) {}

ChaseTransition::ChaseTransition(CharacterBehaviour& start, CharacterBehaviour& end, ChaseAim& chase)
    : Transition(start, end), chase(chase), senses(start.character) {
    EventBroker::GetInstance()->OnCombat.Add(this, &ChaseTransition::OnCombatHandler);
}

bool ChaseTransition::IsConditionFullfilled() {
    if (!gate.IsOpen()) return false;
    if (triggerTarget) {
        // The exchange empties triggerTarget while aiming, so one attack starts one chase. The
        // attacker skips the tests of FindTarget, the level limit on the player among them.
        chase.Aim(std::exchange(triggerTarget, nullptr));
        return true;
    }

    const Ref<Character> target = FindTarget();
    if (!target) return false;
    if (target->IsPlayer()) EventBroker::GetInstance()->EmitPlayerBeingTargetEvent(start.character);
    chase.Aim(target);
    return true;
}

Ref<Character> ChaseTransition::FindTarget() const {
    constexpr int kFirstLevelToHuntPlayer = 3;
    return senses.FindEnemy([this](Character& other) {
        if (other.IsPlayer() && GameManager::Instance->dataLevel->displayLevel < kFirstLevelToHuntPlayer) return false;
        return Senses::Notices(other) && senses.Hears(other) && !IsTargetObstructed(other);
    });
}

void ChaseTransition::OnCombatHandler(const Ref<Character>& attacker, const Ref<Character>& victim) {
    const Ref<Character>& self = start.character;
    if (!senses.IsAlly(victim) || senses.IsAlly(attacker)) return;
    // An attack on the bot itself counts from any distance, one on an ally only within the range.
    // A later attacker replaces one that is still waiting.
    if (victim == self ||
        distance(attacker->GetPosition(), self->GetPosition()) < GameManager::Instance->aiDetectToChaseRange) {
        triggerTarget = attacker;
    }
}

}  // namespace fennick
