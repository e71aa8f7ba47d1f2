/*
 * Narrows the inherited clip to the element's transformed rectangle, so nested masks leave just
 * their overlap.
 */
#include "engine/ui/mask.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Mask);

void Mask::Affect(Appearance& look) const {
    const Rect own = Transformed(GetElement().GetLastRect(), look.matrix);
    look.clip = look.clip ? look.clip->Intersection(own) : own;
}

}  // namespace fennick
