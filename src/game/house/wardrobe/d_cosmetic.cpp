/*
 * Finds the picture of a cosmetic, which exists for hats alone; another type is logged and gets
 * null.
 */
#include "game/house/wardrobe/d_cosmetic.h"

#include "base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(D_Cosmetic);

void D_Cosmetic::Describe(Schema<D_Cosmetic>& schema) { schema.Required("arrIconHat", &D_Cosmetic::arrIconHat); }

Ref<Texture> D_Cosmetic::GetIcon(TypeCosmetic type, int index) const {
    // An id outside the list throws from at.
    if (type == TypeCosmetic::Hat) return arrIconHat.at(index);
    Log::Error("THIS TYPE HASNT BEEN IMPLEMENTED!!");
    return nullptr;
}

}  // namespace fennick
