/*
 * Supplies the bots' nicknames from the `nicknames` asset.
 */
#include "game/data/name_generator.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(NameGenerator);

void NameGenerator::Describe(Schema<NameGenerator>& schema) { schema.Required("Names", &NameGenerator::Names); }

// Hands out a reference into the asset, not a copy, so it must not be kept beyond the asset's
// life.
const std::vector<std::string>& NameGenerator::GetNames() { return Assets::Load<NameGenerator>("nicknames")->Names; }

}  // namespace fennick
