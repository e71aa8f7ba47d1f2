/*
 * Loads the table that maps a level to its reward, and answers lookups in it. The nested reward
 * and human records describe their own fields, so the table's schema names just the map.
 */
#include "game/house/progress/d_level_system.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/household/rooms/d_room.h"

namespace fennick {

void InfoHuman::Describe(Schema<InfoHuman>& schema) {
    schema.Required("icon", &InfoHuman::icon);
    schema.Required("name", &InfoHuman::name);
}

void InfoLevelReward::Describe(Schema<InfoLevelReward>& schema) {
    schema.Field("gold", &InfoLevelReward::gold);
    schema.Field("roomsToUnlock", &InfoLevelReward::roomsToUnlock);
    schema.Field("isUnlockHuman", &InfoLevelReward::isUnlockHuman);
    schema.Field("infoHumans", &InfoLevelReward::infoHumans);
    schema.Field("isRoleChanged", &InfoLevelReward::isRoleChanged);
}

CONTENT_TYPE(D_LevelSystem);

void D_LevelSystem::Describe(Schema<D_LevelSystem>& schema) {
    schema.Required("dictLevelReward", &D_LevelSystem::dictLevelReward);
}

InfoLevelReward D_LevelSystem::GetReward(int level) const {
    // `find` leaves the table as it is, whereas `operator[]` would insert an entry and cannot be
    // used in a const method.
    const auto found = dictLevelReward.find(level);
    return found == dictLevelReward.end() ? InfoLevelReward() : found->second;
}

}  // namespace fennick
