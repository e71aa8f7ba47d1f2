/*
 * Registers the component and exposes its event to content under the name onSkinChanged.
 */
#include "game/house/world/global_events.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(GlobalEvents);

void GlobalEvents::Describe(Schema<GlobalEvents>& schema) {
    schema.Field("onSkinChanged", &GlobalEvents::onSkinChanged);
}

}  // namespace fennick
