/*
 * Chooses the movers that a character needs, links them with transitions, and runs one of them at
 * a time. The constructor takes a finished graph, starts at its first listed node and passes the
 * moving and standing events of the listed nodes on to its own listeners. Each Move first asks the
 * active node for its successor and then steps that successor, so a transition takes effect in the
 * same step. The graph owns the nodes, while the transitions and the active node only refer to
 * them.
 */
#include "game/characters/movers/mover_fsm.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/actor/character.h"
#include "game/characters/control/manual_mover.h"
#include "game/characters/movers/ai_chaser.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/movers/ai_patroller.h"
#include "game/characters/transitions/chase_over_transition.h"
#include "game/characters/transitions/chase_transition.h"
#include "game/characters/transitions/mover_transitions.h"
#include "game/data/roles/role.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

MoverGraph OnlyManual(const Ref<Character>& character) {
    MoverGraph graph;
    graph.moveBehaviours.push_back(std::make_unique<ManualMover>(character));
    return graph;
}

// Builders call this before adding other nodes, because the first listed node is where the machine
// starts.
AIPatroller& AddPatroller(MoverGraph& graph, const Ref<Character>& character, float restTime, bool isRandomRestTime) {
    auto patroller = std::make_unique<AIPatroller>(character);
    patroller->RestTime = restTime;
    patroller->IsRandomRestTime = isRandomRestTime;
    return static_cast<AIPatroller&>(*graph.moveBehaviours.emplace_back(std::move(patroller)));
}

template <class Node>
Node& Add(std::vector<std::unique_ptr<MoveBehaviour>>& nodes, const Ref<Character>& character) {
    // The reference points at the node on the heap, not into the vector, so it stays valid when
    // more nodes are added.
    return static_cast<Node&>(*nodes.emplace_back(std::make_unique<Node>(character)));
}

/// Wanders, and chases whoever it notices with a chaser of this kind.
template <class Chaser>
MoverGraph GetPatrolAndChase(const Ref<Character>& character) {
    constexpr float kRestTime = 1;
    character->GetNavAgent()->drivesRotation = true;
    MoverGraph graph;
    AIPatroller& patroller = AddPatroller(graph, character, kRestTime, true);
    Chaser& chaser = Add<Chaser>(graph.moveBehaviours, character);
    // Viewing the chaser as its base lets both kinds use the same pair of transitions.
    Connect<ChaseTransition>(patroller, static_cast<AIChaser&>(chaser));
    Connect<ChaseOverTransition>(static_cast<AIChaser&>(chaser), patroller);
    return graph;
}

}  // namespace

MoverFSM::MoverFSM(const Ref<Character>& character) : MoverFSM(character, GetMoveBehaviours(character)) {}

MoverFSM::MoverFSM(const Ref<Character>& character, MoverGraph moverGraph)
    : character(character), graph(std::move(moverGraph)) {
    // An empty graph throws here, as at() checks the index.
    activeMoveBehaviour = *graph.moveBehaviours.at(0);
    for (const auto& node : graph.moveBehaviours) {
        // The callbacks capture this machine's address, so it must stay in place for as long as
        // its nodes can raise events.
        node->OnStandingStill.Add(this, [this](const Ref<Character>& who) { OnStandingStill.Raise(who); });
        node->OnMoving.Add(this, [this](const Ref<Character>& who) { OnMoving.Raise(who); });
    }
}

void MoverFSM::Move() {
    // Every node of a mover graph is a mover, so a transition can lead nowhere else.
    activeMoveBehaviour = dynamic_cast<MoveBehaviour&>(activeMoveBehaviour->GetNextBehaviour());
    activeMoveBehaviour->Move();
}

MoverGraph MoverFSM::GetMoveBehaviours(const Ref<Character>& character) {
    // Being the player is tested before the role, so a player with the Evil role does not get the
    // ranged graph.
    if (character->IsPlayer()) return GetMoveBehaviorsForPlayer(character);
    if (character->role == Role::Evil) return GetMoveBehavioursForRangeEvil(character);
    if (character->role == Role::NextBot) return GetMoveBehavioursForEvil(character);
    return GetMoveBehavioursForHuman(character);
}

MoverGraph MoverFSM::GetMoveBehaviorsForPlayer(const Ref<Character>& character) {
    // A player's character with the NextBot role, in a level whose player role is something else,
    // patrols and chases by itself. When both are NextBot, the touch controls drive it.
    const bool isMonsterAmongHumans =
        character->role == Role::NextBot && LevelManager::Instance->playerRole != Role::NextBot;
    return isMonsterAmongHumans ? GetMoveBehavioursForEvil(character) : OnlyManual(character);
}

MoverGraph MoverFSM::GetMoveBehavioursForEvil(const Ref<Character>& character) {
    return GetPatrolAndChase<AIChaser>(character);
}

MoverGraph MoverFSM::GetMoveBehavioursForRangeEvil(const Ref<Character>& character) {
    return GetPatrolAndChase<AIRangeChaser>(character);
}

MoverGraph MoverFSM::GetMoveBehavioursForHuman(const Ref<Character>& character) {
    constexpr float kRestTime = 0.1f;
    character->GetNavAgent()->drivesRotation = true;
    MoverGraph graph;
    AIPatroller& patroller = AddPatroller(graph, character, kRestTime, false);
    Add<AIAttack>(graph.moveBehaviours, character);
    // Goes into the unlisted nodes, so the graph keeps it alive but the constructor does not
    // forward its events.
    AIMoveToTarget& toWeapon = Add<AIMoveToTarget>(graph.unlisted, character);
    Connect<FindWeaponPickerTransition>(patroller, toWeapon);
    return graph;
}

// The name finds this class's own builder, which hides the base's, so the role plays no part in
// the choice.
CyclopsMover::CyclopsMover(const Ref<Character>& character) : MoverFSM(character, GetMoveBehaviours(character)) {}

MoverGraph CyclopsMover::GetMoveBehaviours(const Ref<Character>& character) {
    constexpr float kRestTime = 0.5f;
    if (character->IsPlayer()) return OnlyManual(character);
    character->GetNavAgent();
    MoverGraph graph;
    AIPatroller& patroller = AddPatroller(graph, character, kRestTime, false);
    AIAttack& attack = Add<AIAttack>(graph.moveBehaviours, character);
    AIMoveToPosition& toPlayer = Add<AIMoveToPosition>(graph.moveBehaviours, character);
    Connect<AttackTransition>(patroller, attack);
    Connect<CyclopsChaseTransition>(patroller, toPlayer);
    // An attack leads back to the patroller, even one that began on the way to the player; the
    // chase has to be entered again from there.
    Connect<AttackOverTransition>(attack, patroller);
    Connect<AttackTransition>(toPlayer, attack);
    Connect<AIDestinationReachedTransision>(toPlayer, static_cast<AIMover&>(patroller));
    return graph;
}

}  // namespace fennick
