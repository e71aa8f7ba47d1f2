/*
 * Scores a ball that touches the enter trigger and then the exit trigger. Both handlers share
 * currentBall, which is set at the entrance and cleared at the exit.
 */
#include "game/household/toys/basket_hoop.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/house/components/colliger_event.h"

namespace fennick {

CONTENT_TYPE(BasketHoop);
CONTENT_TYPE(PlaygroundSlide);

// The fields lie in the base, but each concrete type has a schema of its own, so the template
// enters them once for each type.
template <class T>
void BallPassage::DescribeFields(Schema<T>& schema) {
    schema.Required("enterColliger", &T::enterColliger);
    schema.Required("exitColliger", &T::exitColliger);
    schema.Field("onPointScored", &T::onPointScored);
}

void BasketHoop::Describe(Schema<BasketHoop>& schema) { DescribeFields(schema); }
void PlaygroundSlide::Describe(Schema<PlaygroundSlide>& schema) { DescribeFields(schema); }

void BallPassage::OnFirstFrame() {
    enterColliger->onEnterTrigger.Add(this, &BallPassage::EnterHoop);
    // The lower trigger is where a ball leaves the ring.
    exitColliger->onEnterTrigger.Add(this, &BallPassage::ExitHoop);
}

// While one ball is followed, another that enters is passed over.
void BallPassage::EnterHoop(const Ref<Collider>& other) {
    if (!currentBall && other->Object().HasTag(GetBallTag())) currentBall = &other->Object();
}

// A ball that reaches the exit without having entered, such as one thrown up from below, does not
// score. The ball is forgotten before the event, so one pass scores once and listeners find the
// passage ready for the next.
void BallPassage::ExitHoop(const Ref<Collider>& other) {
    if (!currentBall || &other->Object() != currentBall.Get()) return;
    currentBall = nullptr;
    onPointScored.Raise();
}

}  // namespace fennick
