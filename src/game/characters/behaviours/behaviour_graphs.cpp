/*
 * Builds the state graph that drives a character, chosen by its role, the level reached and a few
 * random draws. Each builder creates nodes, which the graph owns, and connects them with
 * transitions that are conditions or timers. Bots start from a patrol and branch out to chasing,
 * attacking, fleeing or hiding; the player normally gets a single manual node. Building can also
 * take one of the level's surround places, so it is not free of side effects.
 */
#include "game/characters/behaviours/behaviour_graphs.h"

#include "base/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/chase_behaviour.h"
#include "game/characters/behaviours/flee_behaviour.h"
#include "game/characters/behaviours/gun_attack_behaviour.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/behaviours/move_to_hide_in_closet_behaviour.h"
#include "game/characters/behaviours/move_to_open_closet_behaviour.h"
#include "game/characters/behaviours/move_to_place_and_prop_behaviour.h"
#include "game/characters/behaviours/move_to_player_behaviour.h"
#include "game/characters/behaviours/nested_fsm_behaviour.h"
#include "game/characters/behaviours/patrol_behaviour.h"
#include "game/characters/behaviours/zombie_range_attack_behaviour.h"
#include "game/characters/transitions/chase_over_transition.h"
#include "game/characters/transitions/chase_transition.h"
#include "game/characters/transitions/gun_attack_transitions.h"
#include "game/characters/transitions/surround_transitions.h"
#include "game/characters/transitions/to_flee_transition.h"
#include "game/characters/transitions/zombie_range_attack_transitions.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

// These sum the frame time on every tick, so during play they pass in half the time.
constexpr float kPatrolBetweenClosetsSeconds = 5;
constexpr float kFleeSeconds = 5;
constexpr float kWanderBetweenHidingSeconds = 6;
constexpr float kDisguiseSeconds = 40;

int GetDisplayLevel() { return GameManager::Instance->dataLevel->displayLevel; }

template <class Node, class... Args>
Node& AddNode(std::vector<std::unique_ptr<BaseNPCBehaviour>>& nodes, Args&&... args) {
    // The list owns the node through a pointer, so the returned reference stays good while the
    // list grows or the graph is moved. The builders rely on this when they connect nodes after
    // adding others.
    return static_cast<Node&>(*nodes.emplace_back(std::make_unique<Node>(std::forward<Args>(args)...)));
}

enum class Rest { Fixed, Random };

/// Every bot's graph has a patrol, and begins in it.
PatrolBehaviour& AddPatrol(BehaviourGraph& graph, const Ref<Character>& character, float restSeconds, Rest rest) {
    // Callers add the patrol before the graph's other listed nodes, which puts it at the head of
    // the list.
    auto& patrol = AddNode<PatrolBehaviour>(graph.behaviours, character);
    patrol.RestTime = restSeconds;
    patrol.IsRandomRestTime = rest == Rest::Random;
    character->GetNavAgent()->drivesRotation = true;
    return patrol;
}

BehaviourGraph MakePatrolGraph(const Ref<Character>& character, float restSeconds, Rest rest) {
    BehaviourGraph graph;
    AddPatrol(graph, character, restSeconds, rest);
    return graph;
}

/// A patrol that turns to its attack when `ToAttack` passes, and back to patrolling when `AttackOver` does.
template <class Attack, class ToAttack, class AttackOver>
BehaviourGraph MakeAttackGraph(const Ref<Character>& character, float restSeconds, Rest rest) {
    BehaviourGraph graph;
    auto& patrol = AddPatrol(graph, character, restSeconds, rest);
    auto& attack = AddNode<Attack>(graph.behaviours, character);
    // This pair of transitions closes the loop, so neither state is a dead end.
    Connect<ToAttack>(patrol, attack);
    Connect<AttackOver>(attack, patrol);
    return graph;
}

/// What both kinds of hunter have. A chase and a look into a closet each lead back to the patrol.
struct Hunter {
    // Fields are initialised in the order they are declared below, not in the order of this list.
    // Moving `patrol` down among the fields would cost it its place at the head of the graph.
    Hunter(BehaviourGraph& graph, const Ref<Character>& character)
        : patrol(AddPatrol(graph, character, 1, Rest::Random)),
          chase(AddNode<ChaseBehaviour>(graph.behaviours, character)),
          opener(AddNode<MoveToOpenClosetBehaviour>(graph.behaviours, character)) {
        // The capture refers to the node itself, not to this `Hunter`, which is a local that is
        // gone once the builder returns.
        Connect<ConditionalTransition>(opener, patrol, [&opener = opener] { return opener.IsFinish; });
        Connect<ChaseOverTransition>(chase, patrol);
    }

    PatrolBehaviour& patrol;
    ChaseBehaviour& chase;
    MoveToOpenClosetBehaviour& opener;
};

/// Takes one of the level's few places for bots that close in on a hiding player, if one is left.
bool ClaimSurroundSlot() {
    constexpr int kFirstLevel = 4;
    constexpr int kHuntersPerSlot = 4;
    constexpr int kMaxSlots = 2;

    LevelManager& level = *LevelManager::Instance;
    int hunters = 0;
    for (const CharacterProperty& entry : level.characterProperty) {
        // An entry stands for several bots, so amounts are added up rather than entries counted.
        if (!EnumUti::IsPropTeam(entry.role)) hunters += entry.amount;
    }
    // Whole division: 3 hunters give no place, 4 to 7 give one, and 8 or more give two.
    const int slots = std::min(hunters / kHuntersPerSlot, kMaxSlots);
    // The player must be on the hiding side, the level at least 4, and a place still free.
    if (!EnumUti::IsPropTeam(level.playerRole) || GetDisplayLevel() < kFirstLevel || level.surroundBot >= slots) {
        return false;
    }
    // The count lives in the level manager, so it is shared by all bots. Each successful call uses
    // up a place, so ask once per bot.
    ++level.surroundBot;
    return true;
}

}  // namespace

BehaviourGraph GetCharacterBehaviours(const Ref<Character>& character) {
    // Tested before the roles, so a player never gets a bot's graph merely for playing one of the
    // roles below.
    if (character->IsPlayer()) return GetBehaviorsForPlayer(character);

    using enum Role;
    const auto isOneOf = [&](std::initializer_list<Role> roles) {
        return std::ranges::find(roles, character->role) != roles.end();
    };
    if (isOneOf({Baby, Cat, Dog, Duck, Chicken, Cock, Pig})) {
        // On the first level these roles just patrol; fleeing and hiding begin at level 2.
        return GetDisplayLevel() > 1 ? GetBehavioursForBaby(character) : GetBehavioursForHuman(character);
    }
    if (isOneOf({Daddy, Mommy, Grandpa, Grandma, Police, Sister})) {
        // The claim is made while choosing, so the first bots built get the places and the rest
        // hunt in the usual way.
        return ClaimSurroundSlot() ? GetBehavioursSurroundPlayer(character) : GetBehavioursForEvil(character);
    }
    if (isOneOf({NextBot, Blue, Alphabet, Bambam, Jumbo, Opila, Juan})) return GetBehavioursForEvil(character);
    if (isOneOf({M16, Gatling, ShotGun, Sniper, Pistol, Bow, SMG, Vector})) return GetBehavioursForGunner(character);
    if (isOneOf({Evil, Fiddle, Fliin})) return GetBehavioursForRangeEvil(character);
    // Any role not listed above just patrols.
    return GetBehavioursForHuman(character);
}

// A player who chose `NextBot` from the start keeps control, because the level's player role is
// then the same.
BehaviourGraph GetBehaviorsForPlayer(const Ref<Character>& character) {
    // A player who has been turned into a monster is no longer in control.
    if (character->role == Role::NextBot && LevelManager::Instance->playerRole != Role::NextBot) {
        return GetBehavioursForEvil(character);
    }
    BehaviourGraph graph;
    AddNode<ManualBehaviour>(graph.behaviours, character);
    return graph;
}

BehaviourGraph GetBehavioursForEvil(const Ref<Character>& character) {
    BehaviourGraph graph;
    const Hunter hunter(graph, character);
    // `Hunter` has already connected the ways back, so just the two ways out of the patrol are
    // added here.
    Connect<TimeOverTransition>(hunter.patrol, hunter.opener, kPatrolBetweenClosetsSeconds);
    Connect<ChaseTransition>(hunter.patrol, hunter.chase);
    return graph;
}

BehaviourGraph GetBehavioursSurroundPlayer(const Ref<Character>& character) {
    BehaviourGraph graph;
    const Hunter hunter(graph, character);
    // Kept apart from the listed behaviours but still owned by the graph; the patrol's timer leads
    // to it.
    auto& approach = AddNode<MoveToPlayerBehaviour>(graph.unlisted, character);
    // Drawn once, when the graph is built, so a bot waits equally long on every round while
    // different bots may differ.
    Connect<TimeOverTransition>(hunter.patrol, approach, static_cast<float>(Random::Range(6, 12)));
    // There is no direct way back to the patrol: the approach ends in a chase or a closet search,
    // and those return to it.
    Connect<SurroundPlayerToChasePlayer>(approach, hunter.chase);
    Connect<SurroundPlayerToOpenCloset>(approach, hunter.opener);
    return graph;
}

BehaviourGraph GetBehavioursForRangeEvil(const Ref<Character>& character) {
    return MakeAttackGraph<ZombieRangeAttackBehaviour, ZombieRangeAttackTransition, ZombieRangeAttackOverTransition>(
        character, 0.8f, Rest::Random);
}

BehaviourGraph GetBehavioursForGunner(const Ref<Character>& character) {
    return MakeAttackGraph<GunAttackBehaviour, GunAttackTransition, GunAttackOverTransition>(character, 1, Rest::Fixed);
}

BehaviourGraph GetBehavioursForHuman(const Ref<Character>& character) {
    return MakePatrolGraph(character, 0.2f, Rest::Fixed);
}

BehaviourGraph GetBehavioursForBaby(const Ref<Character>& character) {
    BehaviourGraph graph;
    // Patrol and hiding live in a machine of their own inside one node, so a single transition to
    // fleeing covers both, whichever is current.
    auto& nested = AddNode<NestedFSMBehaviour>(
        graph.behaviours, character, std::make_unique<CharacterFSM>(GetBehavioursForBabySubMachine(character)));
    auto& flee = AddNode<FleeBehaviour>(graph.behaviours, character);
    Connect<ToFleeTransition>(nested, flee);
    // Fleeing ends by time alone, not by whether the hunter is gone.
    Connect<TimeOverTransition>(flee, nested, kFleeSeconds);
    return graph;
}

BehaviourGraph GetBehavioursForBabySubMachine(const Ref<Character>& character) {
    constexpr float kDisguiseChance = 0.66f;

    // Made for either kind of hider, because it is what sends the character on its first walk.
    std::unique_ptr<BaseNPCBehaviour> hiding = std::make_unique<MoveToPlaceAndPropBehaviour>(character);
    float hidingSeconds = kDisguiseSeconds;
    // About two in three take a disguise and the rest use closets. The draw is made once, so a bot
    // stays the same kind of hider for as long as it has this graph.
    if (Random::Value() >= kDisguiseChance) {
        hiding = std::make_unique<MoveToHideInClosetBehaviour>(character);
        // Closet hiders come out sooner than disguised ones, after a time that varies from bot to
        // bot.
        hidingSeconds = static_cast<float>(Random::Range(30, 40));
    }

    BehaviourGraph graph;
    auto& patrol = AddPatrol(graph, character, 0.5f, Rest::Fixed);
    // Both links are made while `hiding` still holds the node; after the move below the pointer is
    // empty.
    Connect<TimeOverTransition>(*hiding, patrol, hidingSeconds);
    Connect<TimeOverTransition>(patrol, *hiding, kWanderBetweenHidingSeconds);
    // Only the pointer moves, not the node, so the links just made still hold. Adding it after the
    // patrol leaves the patrol first.
    graph.behaviours.push_back(std::move(hiding));
    return graph;
}

}  // namespace fennick
