/*
 * Describes to content how skins look, in two forms: texture, tint and accessory in one asset,
 * whole materials in the other.
 */
#include "game/data/shop/data_texture_skin.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataTextureSkin);
CONTENT_TYPE(DataMaterial);

void DataTextureSkin::SkinTexture::Describe(Schema<SkinTexture>& schema) {
    schema.Field("studentTexture", &SkinTexture::studentTexture);
    schema.Field("tint", &SkinTexture::tint);
    schema.Field("accessory", &SkinTexture::accessory);
}

void DataTextureSkin::Describe(Schema<DataTextureSkin>& schema) {
    // The position in this list is the skin id, so inserting an entry shifts the looks of all the
    // ids after it.
    schema.Field("skinTextures", &DataTextureSkin::skinTextures);
    schema.Field("InvisibleMaterial", &DataTextureSkin::InvisibleMaterial);
}

void DataMaterial::Describe(Schema<DataMaterial>& schema) {
    // Keyed by Skin rather than by position, so the order of entries carries no meaning.
    schema.Field("dictMaterialsBody", &DataMaterial::dictMaterialsBody);
    schema.Field("dictMaterialsDead", &DataMaterial::dictMaterialsDead);
}

}  // namespace fennick
