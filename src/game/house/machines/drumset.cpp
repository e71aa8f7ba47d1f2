#include "game/house/machines/drumset.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Drumset);

void Drumset::Describe(Schema<Drumset>& schema) { schema.Extends<GclickerObject>(); }

// The drums wait for the next stay before they offer themselves.
void Drumset::EnterTrigger(const Ref<Collider>&) {}

Sequence Drumset::EnterSequence() {
    co_await SitDown(TypeClickerAnim::Drum, Tabvale_TypeCamera::DRUM,
                     [this] { Switcher().ToggleAccessories(TypeAccessory::Drumstick, true); });
}

Sequence Drumset::ExitSequence(bool) {
    co_await WalkOff(kStayAfterPlaySeconds, [this] { Switcher().ToggleAccessories(TypeAccessory::Drumstick, false); });
}

}  // namespace fennick
