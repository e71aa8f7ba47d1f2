/*
 * Runs the player's character: frame ticks go to the mover, the disguise, the weapon and the
 * pickups, and physics ticks do the moving. While a disguise lasts, its state and clock live here,
 * and the rate at which the character can die follows whether it moves or keeps still. The
 * disguise ends on a time limit or when the skin reports that it is off.
 */
#include "game/characters/behaviours/manual_behaviour.h"

#include "engine/scene/time.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/find_nearest.h"
#include "game/characters/control/input_manager.h"
#include "game/characters/control/manual_mover.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/world/disguise/skin_proper.h"
#include "game/world/world_api.h"

namespace fennick {

ManualBehaviour::ManualBehaviour(const Ref<Character>& character)
    : BaseNPCBehaviour(character),
      mover(std::make_unique<ManualMover>(character)),
      skinProper(character->Find<SkinProper>()) {
    // The mover raises its own events; without this relay they would not reach those who listen to
    // the behaviour.
    mover->OnStandingStill.Add(this, [this](const Ref<Character>& who) { OnStandingStill.Raise(who); });
    mover->OnMoving.Add(this, [this](const Ref<Character>& who) { OnMoving.Raise(who); });
}

ManualBehaviour::~ManualBehaviour() = default;

void ManualBehaviour::TickFrame() {
    if (IsFreeToMove()) mover->TickFrame();
    if (skinProper) UpdateDisguise();
    UpdateWeapon();
    CollectPickups();
}

void ManualBehaviour::TickPhysics() {
    if (IsFreeToMove()) {
        mover->Move();
    } else {
        // Resets the mover on each physics step on which the character is not free to move.
        mover->Reset();
    }
}

void ManualBehaviour::OnStart() { ForgetDisguise(); }

void ManualBehaviour::PlayerProp() {
    EventBroker::GetInstance()->EmitCharacterProp(character);
    isProp = true;
    character->SetCanDieRate(CalculateSafetyDegree());
}

void ManualBehaviour::PlayerUnprop() {
    EventBroker::GetInstance()->EmitCharacterUnprop(character);
    ForgetDisguise();
    character->SetCanDieRate(1);
}

float ManualBehaviour::CalculateSafetyDegree() const {
    constexpr float kStillRate = 0.4f;
    const Vec3 here = GetOwnPosition();
    const auto zone = FindNearest(LevelManager::Instance->worldAPI->SafeZone, here, [](const auto&) { return true; });
    // Inside the radius of the nearest zone the rate is 0. Outside it, or in a level with no
    // zones, it is 0.4.
    return zone && distance(zone->GetPosition(), here) < WorldAPI::GetSafeZoneRadius() ? 0 : kStillRate;
}

void ManualBehaviour::UpdateDisguise() {
    constexpr float kDisguiseSeconds = 15;
    // Runs before the input check, so on the tick that begins a disguise the rate set by
    // PlayerProp stands.
    if (isProp) UpdateSafety();

    if (!isProp && InputManager::GetPropInputDown()) {
        PlayerProp();
    } else if (!skinProper->IsProping) {
        ForgetDisguise();
    }

    if (!isProp) return;
    propCountDown += Time::GetDelta();
    if (propCountDown > kDisguiseSeconds) PlayerUnprop();
}

void ManualBehaviour::UpdateSafety() {
    constexpr float kMovingRate = 0.5f;
    if (mover->IsMoving) {
        movePropBit = true;
        character->SetCanDieRate(kMovingRate);
    } else if (std::exchange(movePropBit, false)) {
        character->SetCanDieRate(CalculateSafetyDegree());
    }
}

void ManualBehaviour::ForgetDisguise() {
    isProp = false;
    propCountDown = 0;
}

}  // namespace fennick
