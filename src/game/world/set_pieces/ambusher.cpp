/*
 * Ties an ambusher placed in a level to a pooled body and to the play state. Creation takes the
 * body, and the first frame starts a wait for loading to end. After that the body is armed, put in
 * the hole and handed to an AmbusherAction, whose states look for victims through FindNear.
 * Destruction detaches the action and gives the body back.
 */
#include "game/world/set_pieces/ambusher.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/world/hazards/portal_opener.h"
#include "game/world/set_pieces/ambusher_action.h"
#include "game/world/set_pieces/set_piece_body.h"

namespace fennick {

CONTENT_TYPE(Ambusher);

void Ambusher::Describe(Schema<Ambusher>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Field("checkRadius", &Ambusher::checkRadius);
    schema.Field("checkMinTime", &Ambusher::checkMinTime);
    schema.Required("checkPosition", &Ambusher::checkPosition);
    schema.Field("ambushRadius", &Ambusher::ambushRadius);
    schema.Field("ambushMaxTime", &Ambusher::ambushMaxTime);
    schema.Required("hidingSpot", &Ambusher::hidingSpot);
    schema.Field("attackDelayTime", &Ambusher::attackDelayTime);
    schema.Field("attackTime", &Ambusher::attackTime);
    schema.Required("portalOpener", &Ambusher::portalOpener);
}

Ambusher::Ambusher() = default;
Ambusher::~Ambusher() = default;

void Ambusher::OnCreate() {
    if (GameManager::Instance) character = SetPieceBody::Take();
}

void Ambusher::OnFirstFrame() { Run(SettleInHole()); }

Sequence Ambusher::SettleInHole() {
    while (GameManager::Instance->IsLevelLoading) co_await NextFrame();
    const Role role = SetPieceBody::DrawRole();
    SetPieceBody::GiveWeaponModel(*character, role);
    character->SetRole(role);
    SetPieceBody::PutInHole(*character, hidingSpot, 0);
    SetPieceBody::SetBool(*character, CharacterAction::IsTauntAfterAttack, true);

    const Ref<FSMState> play = GameManager::Instance->GameStateController->inGameState;
    // Comes last, so that play gets an action only once the body has its role and its place.
    ambusherAction = std::make_unique<AmbusherAction>(play, *this);
    play->AddAction(*ambusherAction);
}

void Ambusher::OnDestroy() {
    if (isApplicationExiting || !GameManager::Instance) return;
    // There is no action if the level went before loading ended. Play lets go of it before the
    // body goes back to the pool.
    if (ambusherAction) GameManager::Instance->GameStateController->inGameState->RemoveAction(*ambusherAction);
    SetPieceBody::Release(character);
}

Ref<Character> Ambusher::FindNear(float radius) const {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return nullptr;
    // List order decides, not distance: with radius 10 and characters at 9 and then 3 units, the
    // one at 9 is returned. Height counts too.
    for (const Ref<Character>& someone : level->characters) {
        if (!someone || someone == character || !someone->isAlive) continue;
        if (glm::distance(someone->GetPosition(), GetPosition()) <= radius) return someone;
    }
    return nullptr;
}

}  // namespace fennick
