#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

class AiController;
class Texture;

/// One family member of a room.
struct RoomInfoNpc {
    static void Describe(Schema<RoomInfoNpc>& schema);

    /// Lives here only in the runs that `appearOrder` names: 0 is the first run, and 1 every later one.
    bool isAppearOccasionally = false;
    /// In the first run, stays away until the pet has opened a door.
    bool isTrendNpc = false;
    int appearOrder = 0;
    Ref<AiController> aiPrefab;
};

/// What a room is called, when it opens, and who lives there.
class D_Room : public DataAsset {
public:
    static void Describe(Schema<D_Room>& schema);

    std::string GetFloor() const;

    /// As stored: one less than the player sees.
    int levelToUnlock = 0;
    std::string nameRoom;
    int floor = 1;
    Ref<Texture> iconRoom;
    bool hasAi = false;
    std::vector<RoomInfoNpc> npcInfos;
};

}  // namespace fennick
