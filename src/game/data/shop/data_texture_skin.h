#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

NAMED_ENUM(AttachAccessory, None = -1, Hair = 0, Hat = 1);

/// How each skin looks on a character.
class DataTextureSkin : public DataAsset {
public:
    struct SkinTexture {
        static void Describe(Schema<SkinTexture>& schema);

        /// Replaces the colour of the model's "Fur" or "Shirt" material. Without one, the model keeps its own.
        std::optional<Color> tint;
        AttachAccessory accessory = AttachAccessory::Hair;
    };

    static void Describe(Schema<DataTextureSkin>& schema);

    /// By skin id.
    std::vector<SkinTexture> skinTextures;
};

}  // namespace fennick
