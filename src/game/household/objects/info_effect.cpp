/*
 * Registers the effect, the emoji and the hit point of a throw with the schema, each under its
 * member's name.
 */
#include "game/household/objects/info_effect.h"

#include "engine/scene/schema.h"
#include "game/household/reactions/emoji_effector.h"

namespace fennick {

void InfoEffect::Describe(Schema<InfoEffect>& schema) {
    schema.Field("typeEffectThrow", &InfoEffect::typeEffectThrow);
    schema.Field("typeEmoji", &InfoEffect::typeEmoji);
    schema.Field("position", &InfoEffect::position);
}

}  // namespace fennick
