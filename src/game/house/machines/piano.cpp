/*
 * Offers the piano as soon as the pet enters its zone, and uses the shared SitDown and WalkOff
 * with no extra steps of its own.
 */
#include "game/house/machines/piano.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Piano);

void Piano::Describe(Schema<Piano>& schema) { schema.Extends<GclickerObject>(); }

void Piano::EnterTrigger(const Ref<Collider>& other) {
    if (IsPet(*other)) OfferToPlay();
}

Sequence Piano::EnterSequence() { co_await SitDown(TypeClickerAnim::Piano, Tabvale_TypeCamera::PIANO, {}); }

Sequence Piano::ExitSequence(bool) { co_await WalkOff(kStayAfterPlaySeconds, {}); }

}  // namespace fennick
