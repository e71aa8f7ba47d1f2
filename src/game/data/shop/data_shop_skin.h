#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

/// The ways to unlock an item, as bits.
NAMED_ENUM(TypeUnlockSkin, NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8);

/// A set of ways to unlock an item. Content writes a list of them.
struct UnlockWays {
    static UnlockWays FromContent(const ContentNode& node);

    bool Has(TypeUnlockSkin way) const { return (bits & static_cast<int>(way)) != 0; }

    int bits = 0;
};

/// One item of the shop.
struct DataShop {
    static void Describe(Schema<DataShop>& schema);

    int idSkin = 0;
    UnlockWays typeUnlock;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
};

/// The shop's four tabs.
class DataShopSkin : public DataAsset {
public:
    static void Describe(Schema<DataShopSkin>& schema);

    std::vector<DataShop> listDataShopHats;
    std::vector<DataShop> listDataShopSkins;
    std::vector<DataShop> listDataShopPets;
    std::vector<DataShop> listDataShopSkills;
};

}  // namespace fennick
