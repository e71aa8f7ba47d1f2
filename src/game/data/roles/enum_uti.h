#pragma once

#include <vector>

#include "game/data/roles/role.h"

namespace fennick {

/// Groups of roles, and random roles for bots.
namespace EnumUti {

/// The baby and the animals, who hide.
bool IsPropTeam(Role role);
bool IsAdult(Role role);
bool IsFamily(Role role);
/// `Human` and the roles named after a weapon; not the family.
bool IsHuman(Role role);
bool IsGunner(Role role);

/// Repeats none until all have come, or until `ResetKillerRole`.
Role RandomKillerRole();
void ResetKillerRole();
/// Each draw is independent of the last.
Role RandomHumanRole();
void ResetHumanRole();
/// Repeats none until all have come, across levels.
Role RandomAdultRole();

/// Those from `Baby` to `Sister` that the player has not tried.
std::vector<Role> GetToTryRoleList();
void SetTriedRole(Role role);

}  // namespace EnumUti

}  // namespace fennick
