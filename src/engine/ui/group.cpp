/*
 * Multiplies its alpha into the appearance it is given and can clear that appearance's touch
 * flags.
 */
#include "engine/ui/group.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Group);

void Group::Describe(Schema<Group>& schema) {
    schema.Extends<Widget>();
    schema.Field("alpha", &Group::alpha);
    schema.Field("interactable", &Group::interactable);
    schema.Field("blocks", &Group::blocks);
}

void Group::Affect(Appearance& look) const {
    look.tint.a *= Clamp01(alpha);
    // A flag that arrives false stays false, whatever this group says.
    look.interactable &= interactable;
    look.blocks &= blocks;
}

}  // namespace fennick
