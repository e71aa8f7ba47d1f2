/*
 * Puts a teaser's body in its hole, hooks its behaviour into the play state and pays out when it
 * is caught. Creation adds the action, takes a pooled body and listens for deaths; the body is
 * armed and placed once loading ends. The death of that body pays gold and throws pickups in a
 * ring around the hole. Destruction unhooks the listener and the action before it releases the
 * body.
 */
#include "game/world/set_pieces/teaser.h"

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/hazards/portal_opener.h"
#include "game/world/set_pieces/set_piece_body.h"
#include "game/world/set_pieces/teaser_action.h"

namespace fennick {

CONTENT_TYPE(Teaser);

void Teaser::Describe(Schema<Teaser>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Field("timeStayOnGround", &Teaser::timeStayOnGround);
    schema.Field("chanceToShowUp", &Teaser::chanceToShowUp);
    schema.Field("timeSleep", &Teaser::timeSleep);
    schema.Field("coinAmount", &Teaser::coinAmount);
    schema.Field("coinFX", &Teaser::coinFX);
    schema.Required("portalOpener", &Teaser::portalOpener);
    schema.Required("hidingSpot", &Teaser::hidingSpot);
    schema.Field("collectibleParameters", &Teaser::collectibleParameters);
}

Teaser::Teaser() = default;
Teaser::~Teaser() = default;

void Teaser::OnCreate() {
    if (!GameManager::Instance) return;
    const Ref<FSMState> play = GameManager::Instance->GameStateController->inGameState;
    teaserAction = std::make_unique<TeaserAction>(play, *this);
    play->AddAction(*teaserAction);
    character = SetPieceBody::Take();
    Character::OnDie.Add(this, &Teaser::SpawnCollectibles);
}

void Teaser::OnFirstFrame() { Run(SettleInHole()); }

Sequence Teaser::SettleInHole() {
    while (GameManager::Instance->IsLevelLoading) co_await NextFrame();
    // Only the look of a role: the body keeps its own, so it never joins a side.
    SetPieceBody::GiveWeaponModel(*character, SetPieceBody::DrawRole());
    SetPieceBody::PutInHole(*character, hidingSpot, 180);
}

void Teaser::OnDestroy() {
    // OnDie belongs to the Character class and not to this body, so it outlives the teaser. The
    // handler goes ahead of the early return, or a later death could call into a destroyed object.
    Character::OnDie.Remove(this, &Teaser::SpawnCollectibles);
    if (isApplicationExiting || !GameManager::Instance) return;
    GameManager::Instance->GameStateController->inGameState->RemoveAction(*teaserAction);
    SetPieceBody::Release(character);
}

void Teaser::SpawnCollectibles(const Ref<Character>& victim, const Ref<Character>&) {
    // Deaths of all characters arrive here, and just that of its own body pays.
    if (victim != character) return;
    if (coinFX) coinFX->SetActive(true);
    GameManager::Instance->profile->AddGold(coinAmount, "Collectible");
    if (collectibleParameters.empty()) return;
    float angle = Random::Range(0.0f, 360.0f);
    // Spreads the pickups evenly from a random start: four of them are 90 degrees apart, so a
    // start of 30 gives 30, 120, 210 and 300. The return above keeps the count from being zero.
    const float step = 360.0f / static_cast<float>(collectibleParameters.size());
    for (const Ref<CollectibleParameter>& parameter : collectibleParameters) {
        const Vec3 aim = GetPosition() + VectorUlti::GetVectorFromAngle(angle) * kScatterRadius;
        // The aim may lie in a wall or over a gap, so the pickup lands on the nearest navigable
        // point, and is left out if there is none in reach.
        if (const std::optional<Vec3> landing = Navigation::FindNearestPoint(aim, kLandingSearchDistance)) {
            DropCollectible(parameter, *landing);
        }
        // Advances even when nothing was dropped, so the others keep their places in the ring.
        angle += step;
    }
}

void Teaser::DropCollectible(const Ref<CollectibleParameter>& parameter, Vec3 landing) {
    constexpr float kJumpPower = 10;
    constexpr float kJumpSeconds = 1;
    if (!parameter || GameManager::Instance->IsLevelLoading) return;
    // A key already collected in this level isn't offered again; its place in the ring stays
    // empty.
    if (parameter->IsKeyCollectible() && GameManager::Instance->dataLevel->isKeyCollected) return;
    const Ref<Collectible> pickup = GameManager::Instance->collectiblePool->GetCollectible(parameter, true);
    pickup->Object().SetPosition(GetPosition());
    pickup->Respawn();
    // Out of reach until it lands.
    pickup->isAlive = false;
    Tweens::Jump(pickup->Object(), landing, kJumpPower, 1, kJumpSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete(pickup, [pickup] { pickup->isAlive = true; });
    // Listed while still in the air. Without a level it flies and lands all the same, but is in no
    // list.
    if (const Ref<LevelManager> level = LevelManager::Instance) level->collectibles.push_back(pickup);
}

}  // namespace fennick
