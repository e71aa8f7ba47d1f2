#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

class Texture;

/// The pictures of the cosmetics in the wardrobe's rows.
class D_Cosmetic : public DataAsset {
public:
    static void Describe(Schema<D_Cosmetic>& schema);

    /// None for a type that has no pictures yet.
    Ref<Texture> GetIcon(TypeCosmetic type, int index) const;

    /// By the hat's id.
    std::vector<Ref<Texture>> arrIconHat;
};

}  // namespace fennick
