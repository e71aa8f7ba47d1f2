/*
 * Registers the house's camera switcher as a type for content.
 */
#include "game/house/world/tabvale_cameraman.h"

namespace fennick {

CONTENT_TYPE(Tabvale_Cameraman);

}  // namespace fennick
