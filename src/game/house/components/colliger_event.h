/*
 * Turns the private contact callbacks of a component into public events, so that other objects can
 * listen without deriving from it. Each callback raises one event and passes its argument on
 * unchanged. Nothing is filtered or remembered, so a listener has to check for itself what was
 * touched.
 */
#pragma once

#include "engine/physics/collider.h"

namespace fennick {

/// Passes its object's contacts on to listeners elsewhere.
class ColligerEvent : public Component {
public:
    static void Describe(Schema<ColligerEvent>& schema);

    // Trigger events carry just the other collider, whereas the collision events below carry the
    // whole Collision.
    Event<Ref<Collider>> onEnterTrigger;
    Event<Ref<Collider>> onExitTrigger;
    Event<Ref<Collider>> onStayTrigger;
    Event<Collision> onEnterCollision;
    Event<Collision> onExitCollision;
    Event<Collision> onStayCollision;

private:
    void OnTriggerBegin(Collider& other) override { onEnterTrigger.Raise(other); }
    void OnTriggerEnd(Collider& other) override { onExitTrigger.Raise(other); }
    void OnTriggerStay(Collider& other) override { onStayTrigger.Raise(other); }
    void OnCollisionBegin(const Collision& collision) override { onEnterCollision.Raise(collision); }
    void OnCollisionEnd(const Collision& collision) override { onExitCollision.Raise(collision); }
    void OnCollisionStay(const Collision& collision) override { onStayCollision.Raise(collision); }
};

}  // namespace fennick
