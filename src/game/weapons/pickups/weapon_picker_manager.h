#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/characters/actor/character_property.h"

namespace fennick {

class WeaponPicker;
class WeaponPickerSpawner;
class WeaponUser;

/// Lays out a level's weapon pickups from a roster, and replaces those that are taken.
class WeaponPickerManager : public Component {
public:
    static void Describe(Schema<WeaponPickerManager>& schema);

    /// Seconds until a taken pickup is replaced.
    float timeRespawn = 10;
    /// The roster. A pickup changes the player's role, so list only roles with which the level can be won.
    std::vector<CharacterProperty> roles;
    std::vector<Ref<WeaponPickerSpawner>> weaponPickerSpawners;
    /// Those that lie on the map.
    std::vector<Ref<WeaponPicker>> weaponPickers;

    void Spawn();
    void SetupWeaponPerRole();
    bool CanSpawn(Role role) const;
    /// Raises an error when every spawner is full.
    void SpawnWeaponPicker(Role role);
    /// Drops a pickup that no spawner counts. It takes the model over, or else makes one of the role's.
    void SpawnWeaponPicker(Role role, const Ref<WeaponUser>& model, std::optional<Vec3> position);
    void SetUpNewlySpawned(const Ref<WeaponPicker>& picker);
    void StopSpawning() { StopSequences(); }

    /// A random one with room. It raises an error when there is none, and so do the two that follow.
    Ref<WeaponPickerSpawner> GetSpawner();
    std::optional<Vec3> GetUnoccupiedRandomPosition(float radius);
    std::optional<Vec3> GetRandomPosition();
    /// How many of the spawners that were full have room again.
    int TryReAddSpawner();
    void MoveSpawnerIndex(int from, int to);
    /// Takes the spawners below this object as the list.
    void GetAllSpawners();

private:
    void OnCreate() override { maxWeaponSpawner = static_cast<int>(weaponPickerSpawners.size()); }

    void Forget(const Ref<WeaponPicker>& picker) { std::erase(weaponPickers, picker); }
    void SpawnOrLog(Role role, LogLevel level);
    Sequence Respawn(Role role);

    /// The spawners before this index are believed to have room.
    int maxWeaponSpawner = 0;
    /// The roster's roles, each once.
    std::vector<Role> registeredRoles;
    int weaponCount = 0;
    int minWeaponPerRole = 0;
};

}  // namespace fennick
