/*
 * Makes the six contact events known to the schema under their own names. None is required, so an
 * object may use just the ones it needs; the header holds the code that raises them.
 */
#include "game/house/components/colliger_event.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ColligerEvent);

void ColligerEvent::Describe(Schema<ColligerEvent>& schema) {
    schema.Field("onEnterTrigger", &ColligerEvent::onEnterTrigger);
    schema.Field("onExitTrigger", &ColligerEvent::onExitTrigger);
    schema.Field("onStayTrigger", &ColligerEvent::onStayTrigger);
    schema.Field("onEnterCollision", &ColligerEvent::onEnterCollision);
    schema.Field("onExitCollision", &ColligerEvent::onExitCollision);
    schema.Field("onStayCollision", &ColligerEvent::onStayCollision);
}

}  // namespace fennick
