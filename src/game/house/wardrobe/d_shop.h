#pragma once

#include <map>
#include <vector>

#include "engine/scene/assets.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

NAMED_ENUM(TypeUnlock, COIN = 0, VIDEO = 1);

/// One cosmetic of the wardrobe, and how it is unlocked. Id 0 of a type is the one that the pet starts with.
struct InfoItemShop {
    static void Describe(Schema<InfoItemShop>& schema);

    int idSkin = 0;
    TypeUnlock typeUnlock = TypeUnlock::COIN;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
};

/// The wardrobe's catalogue, by type of cosmetic.
class D_Shop : public DataAsset {
public:
    static void Describe(Schema<D_Shop>& schema);

    const std::vector<InfoItemShop>& GetInfos(TypeCosmetic type) const { return dictInfo.at(type); }

    std::map<TypeCosmetic, std::vector<InfoItemShop>> dictInfo;
};

}  // namespace fennick
