/*
 * Describes the wheel's slots and milestones, and draws the slot for a spin.
 */
#include "game/data/shop/data_lucky_wheel.h"

#include "base/random.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataLuckyWheel);

void DataRewardLuckyWheel::Describe(Schema<DataRewardLuckyWheel>& schema) {
    schema.Field("Type", &DataRewardLuckyWheel::Type);
    schema.Field("IdType", &DataRewardLuckyWheel::IdType);
    schema.Field("Amount", &DataRewardLuckyWheel::Amount);
    schema.Field("NumberCoinReplace", &DataRewardLuckyWheel::NumberCoinReplace);
}

void DataLuckyWheel::Describe(Schema<DataLuckyWheel>& schema) {
    schema.Field("NumberSpinDaily", &DataLuckyWheel::NumberSpinDaily);
    schema.Field("ListDataRewrds", &DataLuckyWheel::ListDataRewrds);
    schema.Field("ListDataReceiveFrees", &DataLuckyWheel::ListDataReceiveFrees);
}

// The result is a position in `ListDataRewrds`, not an item's `IdType`: eight slots give 0 to 7.
// The list needs at least one slot, since an empty one has no valid position.
int DataLuckyWheel::GetIdLuckyWheel() const { return Random::Index(ListDataRewrds.size()); }

}  // namespace fennick
