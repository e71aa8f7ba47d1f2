/*
 * Swaps one image between an open and a closed texture. It does not remember which is showing, so
 * the owner must call SetOpen whenever the open page changes.
 */
#include "game/screens/base/tab_face.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(TabFace);

void TabFace::Describe(Schema<TabFace>& schema) {
    schema.Required("image", &TabFace::image);
    schema.Required("open", &TabFace::open);
    schema.Required("closed", &TabFace::closed);
}

void TabFace::SetOpen(bool isOpen) { image->texture = isOpen ? open : closed; }

}  // namespace fennick
