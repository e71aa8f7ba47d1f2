/*
 * Holds a chase level's spawn points and zones, and keeps its state current through events
 * subscribed to on the first frame. Room events fill the list of opened rooms, and the player's
 * change into a prop or back switches the zones on or off. The spawn queries only draw from the
 * lists and leave the spawning to their callers.
 */
#include "game/world/world_api.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/world/closets/closet_controller.h"

namespace fennick {

CONTENT_TYPE(WorldAPI);

void WorldAPI::Describe(Schema<WorldAPI>& schema) {
    schema.Field("EnemySpawnerCount", &WorldAPI::EnemySpawnerCount);
    schema.Field("ObjectSpawnPoints", &WorldAPI::ObjectSpawnPoints);
    schema.Field("EnemySpawnPoints", &WorldAPI::EnemySpawnPoints);
    schema.Field("AllClosetsInMap", &WorldAPI::AllClosetsInMap);
    schema.Field("SafeZone", &WorldAPI::SafeZone);
    schema.Field("RedZone", &WorldAPI::RedZone);
}

void WorldAPI::OnFirstFrame() {
    const Ref<EventBroker> events = EventBroker::GetInstance();
    events->OnOpenRoom.Add(this, &WorldAPI::OpenRoom);
    events->OnCharacterProp.Add(this, &WorldAPI::OnCharacterProp);
    events->OnCharacterUnprop.Add(this, &WorldAPI::OnCharacterUnprop);
}

bool WorldAPI::IsRoomOpen(int roomIndex) const { return std::ranges::count(traversedRoom, roomIndex) > 0; }

void WorldAPI::OpenRoom(int roomIndex) {
    // A room opened again keeps its first place in the list and is not added twice.
    if (!IsRoomOpen(roomIndex)) traversedRoom.push_back(roomIndex);
}

Vec3 WorldAPI::GetRandomObjectSpawnPoint() const {
    if (ObjectSpawnPoints.empty()) throw Error("the level has no ObjectSpawnPoints");
    return ObjectSpawnPoints[Random::Index(ObjectSpawnPoints.size())]->GetPosition();
}

std::vector<int> WorldAPI::GetRandomSpawnPoint(int count) const {
    const int total = static_cast<int>(EnemySpawnPoints.size());
    std::vector<int> indices(total);
    std::iota(indices.begin(), indices.end(), 0);
    // A partial shuffle: each slot swaps with a random one from itself to the end, so the drawn
    // indices never repeat. With 5 points and a count of 2, only slots 0 and 1 are drawn. A count
    // above the total shuffles them all, and the range must leave out its upper end.
    for (int i = 0; i < std::min(count, total); ++i) std::swap(indices[i], indices[Random::Range(i, total)]);
    return indices;
}

float WorldAPI::GetSafeZoneRadius() {
    constexpr float kLargest = 10;
    constexpr float kSmallest = 5;
    constexpr float kShrinkPerLevel = 0.25f;
    const int level = GameManager::Instance->dataLevel->displayLevel;
    // Level 1 gives 10, level 5 gives 10 - 0.25 * 4 = 9, and from level 21 on it stays at 5.
    return std::clamp(kLargest - kShrinkPerLevel * (level - 1), kSmallest, kLargest);
}

void WorldAPI::ShowAllSafeZone() {
    for (const Ref<SceneObject>& zone : SafeZone) {
        zone->SetActive(true);
        // Set at every showing, so the size follows the level displayed at that time.
        zone->SetLocalScale(Vec3(GetSafeZoneRadius()));
    }
    if (RedZone) RedZone->SetActive(true);
}

void WorldAPI::HideAllSafeZone() {
    for (const Ref<SceneObject>& zone : SafeZone) zone->SetActive(false);
    if (RedZone) RedZone->SetActive(false);
}

void WorldAPI::OnCharacterProp(const Ref<Character>& character) {
    // Bots that turn into props leave the zones as they are.
    if (character->IsPlayer()) ShowAllSafeZone();
}

void WorldAPI::OnCharacterUnprop(const Ref<Character>& character) {
    if (character->IsPlayer()) HideAllSafeZone();
}

}  // namespace fennick
