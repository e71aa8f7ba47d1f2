/*
 * Takes in babies that enter the trigger, seats them in a row and announces them on the event
 * broker, where the crib quests count them. A baby's index in captureBabies fixes its seat.
 */
#include "game/world/quests/crib_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/sound/vibration_uti.h"

namespace fennick {

CONTENT_TYPE(CribController);

void CribController::OnTriggerBegin(Collider& other) {
    constexpr int kVibrationMilliseconds = 150;
    const Ref<Character> baby = other.Object().FindInParents<Character>();
    // One baby can touch the trigger more than once, and a repeat would take a second seat and
    // raise the quests' counts again.
    if (!baby || baby->role != Role::Baby || std::ranges::count(captureBabies, baby) > 0) return;

    const int place = static_cast<int>(captureBabies.size());
    captureBabies.push_back(baby);
    baby->Object().SetParent(Object());
    Seat(*baby, place);
    VibrateIfAllowed(kVibrationMilliseconds);
    EventBroker::GetInstance()->EmitPutBabyToCrib();
}

void CribController::Seat(Character& baby, int place) const {
    constexpr float kGroundSearchDistance = 2;
    // From the middle outwards: 0, 2, -2, 4, -4.
    const float sideways = place % 2 == 0 ? -place : place + 1;
    const Vec3 seat = GetPosition() + kUp + Object().GetRight() * sideways;
    const std::optional<Vec3> ground = Navigation::FindNearestPoint(seat, kGroundSearchDistance);
    // Without a walkable point within 2 units of the seat, the baby is left unseated, but it keeps
    // its place in the list and is still reported.
    if (!ground) return;
    baby.SetCanMove(false);
    baby.SetCanDie(false);
    baby.Object().SetPosition(*ground);
    baby.GetCharacterAnimator()->SetBool("Sit", true);
}

}  // namespace fennick
