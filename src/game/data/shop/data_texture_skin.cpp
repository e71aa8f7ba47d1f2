#include "game/data/shop/data_texture_skin.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataTextureSkin);

void DataTextureSkin::SkinTexture::Describe(Schema<SkinTexture>& schema) {
    schema.Field("tint", &SkinTexture::tint);
    schema.Field("accessory", &SkinTexture::accessory);
}

void DataTextureSkin::Describe(Schema<DataTextureSkin>& schema) {
    schema.Field("skinTextures", &DataTextureSkin::skinTextures);
}

}  // namespace fennick
