#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

class Material;
class Texture;

NAMED_ENUM(Skin, Default, Leenk1, Leenk2, Leenk3, Leenk4);
NAMED_ENUM(AttachAccessory, None = -1, Hair = 0, Hat = 1);

/// How each skin looks on a character.
class DataTextureSkin : public DataAsset {
public:
    struct SkinTexture {
        static void Describe(Schema<SkinTexture>& schema);

        /// The body's texture, for a model that has texture coordinates.
        Ref<Texture> studentTexture;
        /// Replaces the colour of the model's "Fur" or "Shirt" material. Without one, the model keeps its own.
        std::optional<Color> tint;
        AttachAccessory accessory = AttachAccessory::Hair;
    };

    static void Describe(Schema<DataTextureSkin>& schema);

    /// By skin id.
    std::vector<SkinTexture> skinTextures;
    /// Worn by the player while invisible.
    Ref<Material> InvisibleMaterial;
};

/// Whole materials for each skin, alive and dead.
class DataMaterial : public DataAsset {
public:
    static void Describe(Schema<DataMaterial>& schema);

    std::map<Skin, std::vector<Ref<Material>>> dictMaterialsBody;
    std::map<Skin, std::vector<Ref<Material>>> dictMaterialsDead;
};

}  // namespace fennick
