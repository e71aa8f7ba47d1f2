/*
 * Registers both members with the schema, the role as required and the amount with its default of
 * zero.
 */
#include "game/characters/actor/character_property.h"

#include "engine/scene/schema.h"
#include "game/data/roles/role.h"

namespace fennick {

void CharacterProperty::Describe(Schema<CharacterProperty>& schema) {
    schema.Required("role", &CharacterProperty::role);
    schema.Field("amount", &CharacterProperty::amount);
}

}  // namespace fennick
