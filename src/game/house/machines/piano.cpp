#include "game/house/machines/piano.h"

#include "engine/scene/schema.h"

namespace fennick {
namespace {

/// The pet stays a moment on the machine once the play is over, whichever way it ended.
constexpr float kStayAfterPlaySeconds = 1.5f;

}  // namespace

CONTENT_TYPE(Piano);

void Piano::Describe(Schema<Piano>& schema) { schema.Extends<GclickerObject>(); }

void Piano::EnterTrigger(const Ref<Collider>& other) {
    if (IsPet(*other)) OfferToPlay();
}

Sequence Piano::EnterSequence() { co_await SitDown(TypeClickerAnim::Piano, Tabvale_TypeCamera::PIANO, {}); }

Sequence Piano::ExitSequence(bool) { co_await WalkOff(kStayAfterPlaySeconds, {}); }

}  // namespace fennick
