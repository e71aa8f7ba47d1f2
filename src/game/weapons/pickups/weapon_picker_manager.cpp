/*
 * Fills a level with weapon pickups from the roster and replaces each one some time after it is
 * taken. Spawn counts the roster, then sends every pickup through SpawnWeaponPicker, which asks
 * GetSpawner for a random area with room. The spawner list has two parts, split at
 * maxWeaponSpawner, and those behind the split were full when last looked at. Until the roster is
 * counted the total is 0, so CanSpawn refuses every role.
 */
#include "game/weapons/pickups/weapon_picker_manager.h"

#include "engine/scene/schema.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/utilities/list_ulti.h"
#include "game/shell/utilities/yielders.h"
#include "game/weapons/pickups/weapon_picker.h"
#include "game/weapons/pickups/weapon_picker_spawner.h"

namespace fennick {

CONTENT_TYPE(WeaponPickerManager);

void WeaponPickerManager::Describe(Schema<WeaponPickerManager>& schema) {
    schema.Field("timeRespawn", &WeaponPickerManager::timeRespawn);
    schema.Field("roles", &WeaponPickerManager::roles);
    schema.Field("weaponPickerSpawners", &WeaponPickerManager::weaponPickerSpawners);
}

void WeaponPickerManager::Spawn() {
    if (weaponPickerSpawners.empty()) return;
    SetupWeaponPerRole();
    for (const Role role : registeredRoles) {
        for (int i = 0; i < minWeaponPerRole; ++i) SpawnOrLog(role, LogLevel::Warning);
    }

    // What is left of the total goes to lines of the roster drawn at random, one pickup each at most.
    const int rest = weaponCount - minWeaponPerRole * static_cast<int>(registeredRoles.size());
    std::vector<CharacterProperty> undrawn = roles;
    for (int i = 0; i < rest && !undrawn.empty(); ++i) SpawnOrLog(ListUlti::TakeRandom(undrawn).role, LogLevel::Error);
}

// Lines of 3, 1 and 2 with different roles give a total of 6 and a minimum of 1: Spawn tries one
// per role, and the remaining 3 go to one line each.
void WeaponPickerManager::SetupWeaponPerRole() {
    weaponCount = 0;
    minWeaponPerRole = roles.empty() ? 0 : roles.front().amount;
    for (const CharacterProperty& line : roles) {
        weaponCount += line.amount;
        minWeaponPerRole = std::min(minWeaponPerRole, line.amount);
        if (std::ranges::count(registeredRoles, line.role) == 0) registeredRoles.push_back(line.role);
    }
}

bool WeaponPickerManager::CanSpawn(Role role) const {
    return std::ssize(weaponPickers) < weaponCount && std::ranges::count(registeredRoles, role) > 0;
}

// The error that GetSpawner raises ends here, so a pickup that finds no room does not cut short
// the loops in Spawn.
void WeaponPickerManager::SpawnOrLog(Role role, LogLevel level) {
    try {
        SpawnWeaponPicker(role);
    } catch (const Error& failure) {
        Log::Write(level, fmt::format("{}: {}", Object().GetPath(), failure.what()));
    }
}

void WeaponPickerManager::SpawnWeaponPicker(Role role) {
    if (!CanSpawn(role)) return;
    const Ref<WeaponPicker> picker = GetSpawner()->Spawn();
    if (!picker) return;
    // It is listed first, because one whose role has no model removes itself at once.
    SetUpNewlySpawned(picker);
    picker->SetRole(role);
}

// With neither model nor position this is an ordinary spawn. Otherwise no spawner's room is used
// up, but the pickup is still listed and so counts towards the total.
void WeaponPickerManager::SpawnWeaponPicker(Role role, const Ref<WeaponUser>& model, std::optional<Vec3> position) {
    if (!CanSpawn(role)) return;
    if (!model && !position) {
        SpawnWeaponPicker(role);
        return;
    }
    if (!position) position = GetUnoccupiedRandomPosition(PrefabStorage::Instance->weaponPicker->radius);
    if (!position) return;

    const Ref<WeaponPicker> picker = WeaponPicker::Create(*position, kNoRotation);
    SetUpNewlySpawned(picker);
    if (model) {
        picker->SetWeaponUser(model, role);
    } else {
        picker->SetRole(role);
    }
}

void WeaponPickerManager::SetUpNewlySpawned(const Ref<WeaponPicker>& picker) {
    picker->OnRemoved.Add(this, &WeaponPickerManager::Forget);
    picker->OnPickedUp.Add(this, [this](const Ref<WeaponPicker>& taken) {
        Forget(taken);
        // Only a taken pickup is replaced. The role goes in by value, so the wait does not depend
        // on the picker.
        Run(Respawn(taken->role));
    });
    weaponPickers.push_back(picker);
}

Sequence WeaponPickerManager::Respawn(Role role) {
    co_await Yielders::Get(timeRespawn);
    SpawnOrLog(role, LogLevel::Warning);
}

Ref<WeaponPickerSpawner> WeaponPickerManager::GetSpawner() {
    while (maxWeaponSpawner > 0 || TryReAddSpawner() > 0) {
        const int index = Random::Range(0, maxWeaponSpawner);
        if (!weaponPickerSpawners[index]->CannotSpawnMore()) return weaponPickerSpawners[index];
        // If A of A, B, C is full, the list becomes C, B, A and the split 2. Each turn returns a
        // spawner or shrinks the front part, which is refilled only once it is empty.
        MoveSpawnerIndex(index, --maxWeaponSpawner);
    }
    throw Error("Cannot find any spawners that can spawn!");
}

std::optional<Vec3> WeaponPickerManager::GetUnoccupiedRandomPosition(float radius) {
    return GetSpawner()->GetUnoccupiedRandomPosition(radius);
}

std::optional<Vec3> WeaponPickerManager::GetRandomPosition() { return GetSpawner()->GetRandomPosition(); }

int WeaponPickerManager::TryReAddSpawner() {
    const int before = maxWeaponSpawner;
    for (int index = before; index < std::ssize(weaponPickerSpawners); ++index) {
        // The one swapped back was already found full in this pass, so none is skipped. With room
        // in B and C, A, B, C becomes B, A, C and then B, C, A.
        if (!weaponPickerSpawners[index]->CannotSpawnMore()) MoveSpawnerIndex(index, maxWeaponSpawner++);
    }
    return maxWeaponSpawner - before;
}

void WeaponPickerManager::MoveSpawnerIndex(int from, int to) {
    if (std::min(from, to) < 0 || std::max(from, to) >= std::ssize(weaponPickerSpawners)) return;
    std::swap(weaponPickerSpawners[from], weaponPickerSpawners[to]);
}

void WeaponPickerManager::GetAllSpawners() {
    weaponPickerSpawners = Object().FindAllInChildren<WeaponPickerSpawner>();
    maxWeaponSpawner = static_cast<int>(weaponPickerSpawners.size());
}

}  // namespace fennick
