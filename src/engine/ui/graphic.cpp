/*
 * Adds `blocks` to the content fields that painting widgets inherit.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/schema.h"

namespace fennick {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Extends<Widget>();
    schema.Field("blocks", &Graphic::blocks);
}

}  // namespace fennick
