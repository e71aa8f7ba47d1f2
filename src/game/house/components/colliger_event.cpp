#include "game/house/components/colliger_event.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ColligerEvent);

}  // namespace fennick
