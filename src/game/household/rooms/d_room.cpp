/*
 * Binds a room's data and its residents to the field names that content uses, and turns the floor
 * number into a label.
 */
#include "game/household/rooms/d_room.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/household/family/ai_controller.h"

namespace fennick {

CONTENT_TYPE(D_Room);

void RoomInfoNpc::Describe(Schema<RoomInfoNpc>& schema) {
    schema.Field("isAppearOccasionally", &RoomInfoNpc::isAppearOccasionally);
    schema.Field("isTrendNpc", &RoomInfoNpc::isTrendNpc);
    schema.Field("appearOrder", &RoomInfoNpc::appearOrder);
    schema.Required("aiPrefab", &RoomInfoNpc::aiPrefab);
}

// Content must give the level and the name; the other fields keep their defaults. With hasAi left
// false, Room::SpawnAi spawns nobody, even if npcInfos is filled.
void D_Room::Describe(Schema<D_Room>& schema) {
    schema.Required("levelToUnlock", &D_Room::levelToUnlock);
    schema.Required("nameRoom", &D_Room::nameRoom);
    schema.Field("floor", &D_Room::floor);
    schema.Field("iconRoom", &D_Room::iconRoom);
    schema.Field("hasAi", &D_Room::hasAi);
    schema.Field("npcInfos", &D_Room::npcInfos);
}

std::string D_Room::GetFloor() const {
    if (floor == 1) return "1st Floor";
    if (floor == 2) return "2nd Floor";
    return "null Floor";
}

}  // namespace fennick
