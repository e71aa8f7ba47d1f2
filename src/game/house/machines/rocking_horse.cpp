/*
 * Plays like the other seated machines, but swaps the standing horse for one that belongs to the
 * clicker model.
 */
#include "game/house/machines/rocking_horse.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(RockingHorse);

void RockingHorse::Describe(Schema<RockingHorse>& schema) {
    schema.Extends<GclickerObject>();
    schema.Required("staticHorse", &RockingHorse::staticHorse);
}

void RockingHorse::EnterTrigger(const Ref<Collider>& other) {
    if (IsPet(*other)) OfferToPlay();
}

Sequence RockingHorse::EnterSequence() {
    co_await SitDown(TypeClickerAnim::ToyHorse, Tabvale_TypeCamera::TOY_HORSE, [this] {
        // Both changes happen in the seat callback, so one horse replaces the other as the rider
        // appears; the exit swaps them back before the pet turns away.
        Switcher().ToggleAccessories(TypeAccessory::ToyHorse, true);
        staticHorse->SetActive(false);
    });
}

Sequence RockingHorse::ExitSequence(bool) {
    co_await WalkOff(kStayAfterPlaySeconds, [this] {
        staticHorse->SetActive(true);
        Switcher().ToggleAccessories(TypeAccessory::ToyHorse, false);
    });
}

}  // namespace fennick
