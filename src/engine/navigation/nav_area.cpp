/*
 * Loads a named box of ground and turns its name into an index in the settings.
 */
#include "engine/navigation/nav_area.h"

#include "engine/navigation/nav_settings.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(NavArea);

void NavArea::Describe(Schema<NavArea>& schema) {
    schema.Order(kEngineOrder);
    schema.Required("area", &NavArea::area);
    schema.Field("center", &NavArea::center);
    schema.Required("size", &NavArea::size);
    schema.AfterLoad(&NavArea::GetAreaIndex);
}

std::optional<int> NavArea::GetAreaIndex() const {
    // Tested before the settings are asked, so an area of that name in them is never looked up.
    if (area == "Blocked") return std::nullopt;
    return NavSettings::Current().GetAreaIndex(area);
}

}  // namespace fennick
