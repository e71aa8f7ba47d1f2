/*
 * Holds the foods a stall can sell and deals out a random selection of them.
 */
#include "game/house/stall/d_food_stall.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/household/objects/eatable_object.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

CONTENT_TYPE(D_FoodStall);

void InfoFood::Describe(Schema<InfoFood>& schema) {
    schema.Required("icon", &InfoFood::icon);
    schema.Required("foodPrefab", &InfoFood::foodPrefab);
    schema.Required("biscuitPrice", &InfoFood::biscuitPrice);
}

void D_FoodStall::Describe(Schema<D_FoodStall>& schema) { schema.Required("foodPool", &D_FoodStall::foodPool); }

// Shuffling and then taking the front means that no entry is dealt twice: with 8 foods and an
// amount of 3, entries 0 to 2 of the new order are copied out. The shuffle changes the asset's own
// list, so its order carries over to the next call.
std::vector<InfoFood> D_FoodStall::GetFoodPool(int amount) {
    if (amount > std::ssize(foodPool)) throw Error("the stall has {} rows and only {} foods", amount, foodPool.size());
    ListUlti::Shuffle(foodPool);
    return {foodPool.begin(), foodPool.begin() + amount};
}

}  // namespace fennick
