#pragma once

#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

class EatableObject;
class Texture;

/// A food that the stall can sell.
struct InfoFood {
    static void Describe(Schema<InfoFood>& schema);

    Ref<Texture> icon;
    Ref<EatableObject> foodPrefab;
    /// In cookies.
    int biscuitPrice = 0;
};

/// Every food that the stall may have in stock.
class D_FoodStall : public DataAsset {
public:
    static void Describe(Schema<D_FoodStall>& schema);

    /// Shuffles the pool and takes the first `amount`, which must not be more than the pool holds.
    std::vector<InfoFood> GetFoodPool(int amount);

    std::vector<InfoFood> foodPool;
};

}  // namespace fennick
