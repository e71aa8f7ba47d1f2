/*
 * Registers the widget with the content schema, which demands a `key` for it.
 */
#include "engine/input/hotkey.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Hotkey);

void Hotkey::Describe(Schema<Hotkey>& schema) {
    schema.Extends<Widget>();
    schema.Required("key", &Hotkey::key);
}

}  // namespace fennick
