#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;
class ClosetController;

/// What a chase level holds: its spawn points, closets and safe zones, and which of its rooms have been opened.
class WorldAPI : public Component {
public:
    static void Describe(Schema<WorldAPI>& schema);

    /// A safe zone's scale, which is also its radius. It shrinks as the displayed level rises.
    static float GetSafeZoneRadius();

    bool IsRoomOpen(int roomIndex) const;
    void OpenRoom(int roomIndex);

    Vec3 GetRandomObjectSpawnPoint() const;
    /// Every index into `EnemySpawnPoints`, of which the first `count` are drawn at random.
    std::vector<int> GetRandomSpawnPoint(int count) const;

    void ShowAllSafeZone();
    void HideAllSafeZone();

    /// How many opponents the counting quests ask for.
    int EnemySpawnerCount = 0;
    std::vector<Ref<SceneObject>> ObjectSpawnPoints;
    std::vector<Ref<SceneObject>> EnemySpawnPoints;
    std::vector<Ref<ClosetController>> AllClosetsInMap;
    std::vector<Ref<SceneObject>> SafeZone;
    Ref<SceneObject> RedZone;
    /// In the order opened.
    std::vector<int> traversedRoom;

private:
    void OnFirstFrame() override;
    void OnCharacterProp(const Ref<Character>& character);
    void OnCharacterUnprop(const Ref<Character>& character);
};

}  // namespace fennick
