/*
 * Lets content choose the world rotation that the component writes again on its frames.
 */
#include "game/shell/components/quaternion_identity.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(QuaternionIdentity);

void QuaternionIdentity::Describe(Schema<QuaternionIdentity>& schema) {
    schema.Field("quaternion", &QuaternionIdentity::quaternion);
}

}  // namespace fennick
