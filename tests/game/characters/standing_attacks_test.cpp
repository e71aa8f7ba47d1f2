/*
 * Checks two cases of bots that attack from where they stand, each in a yard under rules that make
 * everyone an enemy. Both wake a bot by enabling, unfreezing and placing it, run the game frame by
 * frame and look at the active behaviour of its state machine. The first watches for an attack
 * that must be over within its frame, the second for one that a combat event sets off and the
 * target's death ends.
 */
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/gun_attack_behaviour.h"
#include "game/characters/behaviours/patrol_behaviour.h"
#include "game/characters/behaviours/zombie_range_attack_behaviour.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/rules/rules_manager.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class Gunners : public WorldTest {};

TEST_F(Gunners, OneWithNothingToShootWithStopsForItsTargetAndGoesOnAtOnce) {
    StartInYard();
    // Everyone for themselves, so that the player is the gunner's enemy.
    LoadYaml("- {name: Rules, RulesBattleRoyale: {}}");
    Level().rulesController = At<RulesManager>("Rules");
    Character& gunner = Bot();
    gunner.SetEnabled(true);
    gunner.isFreeze = false;
    gunner.SetRole(Role::M16);
    gunner.SetCanMove(true);
    // The whole test rests on this: with a weapon in hand, the gunner would have a reason to stay
    // in its attack.
    ASSERT_TRUE(gunner.characterWeaponManager->IsNull()) << "no role is handed a gun";
    gunner.SetPosition(kYard + Vec3(0, 0, 6));
    gunner.Object().SetForward(-kForward);

    // The stop itself is gone by the time a frame can be inspected, so it is counted through the
    // event it raises.
    int stops = 0;
    EventBroker::GetInstance()->OnPlayerBeingTargeted.Add(Game(), [&](const Ref<Character>& by) {
        EXPECT_EQ(by, &gunner);
        ++stops;
    });
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        // The machine ticks twice a frame in play, so a stop that ends at the next tick is over by the frame's end.
        ASSERT_FALSE(gunner.characterFSM->activeBehaviour.As<GunAttackBehaviour>()) << "frame " << frame;
    }
    EXPECT_GE(stops, 2) << "it stops for the player whenever it sees it again";
}

class RangedMonsters : public WorldTest {
public:
    // The index must lie within the level's cast, as `at` throws otherwise, and the place counts
    // from the yard's origin.
    static Character& Wake(int index, Role role, Vec3 inYard) {
        Character& bot = *Level().characters.at(index);
        bot.SetEnabled(true);
        bot.isFreeze = false;
        bot.SetRole(role);
        bot.SetCanMove(true);
        bot.SetCanDie(true);
        bot.SetPosition(kYard + inYard);
        return bot;
    }
    // Empty while any other behaviour is active, so it serves both as the test for an attack and
    // as the way to its target. Ask again after each frame, as the active behaviour may have
    // changed.
    static Ref<ZombieRangeAttackBehaviour> Attacking(Character& monster) {
        return monster.characterFSM->activeBehaviour.As<ZombieRangeAttackBehaviour>();
    }
};

TEST_F(RangedMonsters, OneNearAFightInWhichAMonsterIsHurtTurnsOnTheAttackerUntilItFalls) {
    StartInYard();
    // Everyone for themselves, so that nobody is spared as an ally.
    LoadYaml("- {name: Rules, RulesBattleRoyale: {}}");
    Level().rulesController = At<RulesManager>("Rules");
    Character& monster = Wake(1, Role::Evil, {20, 0, 0});
    monster.Object().SetForward(kRight);
    Character& attacker = Wake(2, Role::Pig, {24, 0, 4});
    Character& victim = Wake(3, Role::NextBot, {26, 0, 4});
    PutPlayer({-20, 0, 0});
    RunFrames(1);
    // Shows that the monster does not attack by itself, so the attack after the event can be put
    // down to the event.
    ASSERT_FALSE(Attacking(monster));

    Events().EmitCombatEvent(&attacker, &victim);
    RunFrames(1);
    ASSERT_TRUE(Attacking(monster)) << "the call comes before any search";
    EXPECT_EQ(Attacking(monster)->Target, &attacker);
    attacker.Die(nullptr);
    RunFrames(1);
    EXPECT_FALSE(Attacking(monster)) << "a fallen target ends the attack";
}

}  // namespace
}  // namespace fennick
