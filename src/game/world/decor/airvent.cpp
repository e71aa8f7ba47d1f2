/*
 * Waits for the collision event, and when a collider tagged "Player" touches the cover, makes the
 * body non-kinematic so that physics takes it over. Nothing here makes it kinematic again.
 */
#include "game/world/decor/airvent.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/house/components/colliger_event.h"

namespace fennick {

CONTENT_TYPE(Airvent);

void Airvent::Describe(Schema<Airvent>& schema) {
    schema.Required("colligerEvent", &Airvent::colligerEvent);
    schema.Required("rb", &Airvent::rb);
}

void Airvent::OnFirstFrame() { colligerEvent->onEnterCollision.Add(this, &Airvent::EnterCollision); }

void Airvent::EnterCollision(const Collision& collision) {
    Log::Error("{}", collision.collider->Object().tag);
    if (collision.collider->HasTag("Player")) rb->SetKinematic(false);
}

}  // namespace fennick
