/*
 * Starts and ends a gunner's stop to shoot. The start searches for an enemy and stores it in the
 * attack before reporting true; the end reads the gun and the target from that same attack, which
 * is all that the two share. The end has no gate, because its countdown needs the delta of each
 * frame in which it is asked.
 */
#include "game/characters/transitions/gun_attack_transitions.h"

#include "base/random.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/behaviours/gun_attack_behaviour.h"
#include "game/data/roles/armed_role_data.h"
#include "game/shell/events/event_broker.h"
#include "game/weapons/arms/raycast_weapon.h"

namespace fennick {

GunAttackTransition::GunAttackTransition(CharacterBehaviour& start, GunAttackBehaviour& end)
    : Transition(start, end), attack(end), senses(start.character) {}

bool GunAttackTransition::IsConditionFullfilled() {
    if (!gate.IsOpen()) return false;
    const Ref<Character> target = senses.FindEnemy(
        [this](Character& other) { return other.CanDie() && senses.Hears(other) && senses.Sees(other); });
    if (!target) return false;
    if (target->IsPlayer()) EventBroker::GetInstance()->EmitPlayerBeingTargetEvent(start.character);
    attack.Target = target;
    return true;
}

GunAttackOverTransition::GunAttackOverTransition(GunAttackBehaviour& start, CharacterBehaviour& end)
    : Transition(start, end), attack(start), time(Random::Range(2.5f, 3.5f)) {}

bool GunAttackOverTransition::IsConditionFullfilled() {
    const Character& self = *start.character;
    // Without a gun there is no magazine to fire from, so the attack is over as soon as it begins.
    const RaycastWeapon* gun = attack.GetGun();
    if (!gun || gun->CurrentBulletCount <= 0) return true;
    const float range = gun->GetGunData().range;
    // Squares are compared: with a range of 10, a target at 12 gives 144 against 100 and ends the
    // attack, while one at exactly 10 does not.
    if (attack.Target && DistanceSquared(self.GetPosition(), attack.Target->GetPosition()) > range * range) {
        return true;
    }
    time -= Time::GetDelta();
    if (time > 0) return false;
    // Drawn now for the next attack, which must not start with a spent timer. Later spans are
    // shorter than the first, which is at least 2.5 seconds.
    time = Random::Range(2.0f, 2.5f);
    return true;
}

}  // namespace fennick
