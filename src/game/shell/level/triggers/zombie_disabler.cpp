/*
 * Moves a blocker between two layers as the game enters and leaves its pre-start and revive
 * states, and kills the level's player on touching the trigger. OnCreate hangs one handler on each
 * of the two states and OnDestroy takes the same two off, because the handlers die with this
 * component. In between, the states drive them: entering puts the blocker on layer 0, leaving puts
 * it back on the layer that the mask names.
 */
#include "game/shell/level/triggers/zombie_disabler.h"

#include <bit>

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

CONTENT_TYPE(ZombieDisabler);

void ZombieDisabler::Describe(Schema<ZombieDisabler>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Field("blocker", &ZombieDisabler::blocker);
    schema.Field("blockerMask", &ZombieDisabler::blockerMask);
}

void ZombieDisabler::OnCreate() {
    // With no blocker or no game manager, nothing is registered and both handlers stay null.
    if (!blocker || !GameManager::Instance) return;
    // OnExit turns the mask into a layer number by counting its trailing zero bits, which needs
    // exactly one set bit: 0b1000 gives layer 3, but 0b1010 would give 1 and lose the other layer.
    if (std::popcount(blockerMask.bits) != 1) throw Error("blockerMask must name exactly one layer");
    const GameFSM& game = *GameManager::Instance->GameStateController;
    preStartAction = std::make_unique<ObstacleHandler>(game.prepareStartGameState, *this, blocker, blockerMask);
    reviveAction = std::make_unique<ObstacleHandler>(game.reviveGameState, *this, blocker, blockerMask);
    game.prepareStartGameState->AddAction(*preStartAction);
    game.reviveGameState->AddAction(*reviveAction);
}

void ZombieDisabler::OnDestroy() {
    // One test covers both handlers, since OnCreate makes them together or not at all.
    if (!GameManager::Instance || !preStartAction) return;
    const GameFSM& game = *GameManager::Instance->GameStateController;
    game.prepareStartGameState->RemoveAction(*preStartAction);
    game.reviveGameState->RemoveAction(*reviveAction);
}

void ZombieDisabler::OnTriggerBegin(Collider& other) {
    // The collider may sit on a child object, so the tag and the character are looked up from the
    // root.
    const Ref<SceneObject> root = other.Object().GetRoot();
    if (!root->HasTag("Player")) return;
    const Ref<Character> character = root->Find<Character>();
    const Ref<LevelManager> level = LevelManager::Instance;
    // The tag alone is not enough: another character tagged as a player passes unharmed.
    if (character && level && character == level->player) character->Die(nullptr);
}

ZombieDisabler::ObstacleHandler::ObstacleHandler(const Ref<FSMState>& owner, const Owner& builder,
                                                 Ref<Collider> blocker, LayerMask blockerMask)
    : FSMAction(owner, builder), blocker(std::move(blocker)), blockerMask(blockerMask) {}

void ZombieDisabler::ObstacleHandler::OnEnter() {
    if (blocker) blocker->Object().SetLayer(0);
}

void ZombieDisabler::ObstacleHandler::OnExit() {
    if (blocker) blocker->Object().SetLayer(std::countr_zero(blockerMask.bits));
}

}  // namespace fennick
