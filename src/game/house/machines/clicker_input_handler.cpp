/*
 * Exposes a widget's pointer-down and pointer-up events to content, on top of what Widget itself
 * describes.
 */
#include "game/house/machines/clicker_input_handler.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ClickerInputHandler);

void ClickerInputHandler::Describe(Schema<ClickerInputHandler>& schema) {
    schema.Extends<Widget>();
    schema.Field("onPointerDown", &ClickerInputHandler::onPointerDown);
    schema.Field("onPointerUp", &ClickerInputHandler::onPointerUp);
}

}  // namespace fennick
