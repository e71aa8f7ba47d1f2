/*
 * Sorts roles into groups, deals random ones and remembers the tried ones as bits of a single
 * saved integer. The range tests and the bits both rest on the order of `Role`, so inserting or
 * moving a role changes them. Killers and adults come from decks that are refilled when empty,
 * while humans are drawn from a list that is rebuilt on each call.
 */
#include "game/data/roles/enum_uti.h"

#include "base/per_run.h"
#include "game/shell/utilities/list_ulti.h"
#include "platform/preferences.h"

namespace fennick {

namespace EnumUti {
namespace {

using enum Role;

constexpr char kTriedRoleKey[] = "TriedRole";
constexpr unsigned kTriedRoleBits = 32;

PerRun<std::vector<Role>> randomKillerRoles;
PerRun<std::vector<Role>> randomHumanRoles;
PerRun<std::vector<Role>> randomAdultRoles;

bool IsBetween(Role role, Role first, Role last) { return first <= role && role <= last; }

// The remainder is taken before the shift, which keeps the shift below 32. `Sister`, number 6,
// gets the value 64.
int BitOf(Role role) { return static_cast<int>(1u << static_cast<unsigned>(role) % kTriedRoleBits); }
// Before anything is saved the default already holds the baby's bit, so the baby counts as tried
// from the start.
int GetTriedRoles() { return Preferences::GetInt(kTriedRoleKey, BitOf(Baby)); }

}  // namespace

bool IsPropTeam(Role role) { return role == Baby || IsBetween(role, Cat, Pig); }
bool IsAdult(Role role) { return IsBetween(role, Daddy, Sister); }
// Overlaps the prop team: the cat, the dog and the duck are in both, the chicken, the cock and the
// pig are not family.
bool IsFamily(Role role) { return IsBetween(role, Baby, Duck); }
// `SMG` and `Vector` come after `Bow` in the enum, so they count as human only through the gunner
// test.
bool IsHuman(Role role) { return IsBetween(role, Human, Bow) || IsGunner(role); }
bool IsGunner(Role role) { return role == M16 || IsBetween(role, Gatling, Pistol) || role == SMG || role == Vector; }

Role RandomKillerRole() {
    if (randomKillerRoles->empty()) {
        *randomKillerRoles = {Juan, Juanbie, Evil, Green, Blue, NextBot, Alphabet, Fiddle, Bambam, Jumbo, Opila, Fliin};
    }
    // Takes the role out of the deck. With twelve killers, the thirteenth draw starts a fresh
    // deck.
    return ListUlti::TakeRandom(*randomKillerRoles);
}

void ResetKillerRole() { randomKillerRoles->clear(); }

Role RandomHumanRole() {
    *randomHumanRoles = {ShotGun, Gatling, SMG, Vector, M16, Sniper, Bat, Sword, Pistol, Pistol};
    // `Pistol` fills two of the ten places, which doubles its chance.
    return ListUlti::GetRandom(*randomHumanRoles);
}

void ResetHumanRole() { randomHumanRoles->clear(); }

Role RandomAdultRole() {
    if (randomAdultRoles->empty()) *randomAdultRoles = {Daddy, Mommy, Grandpa, Grandma, Police, Sister};
    return ListUlti::TakeRandom(*randomAdultRoles);
}

std::vector<Role> GetToTryRoleList() {
    std::vector<Role> roles = EnumValues<Role>();
    // The comparison with `Sister` comes first, so later roles are dropped whatever their bits
    // say.
    std::erase_if(roles, [tried = GetTriedRoles()](Role role) { return role > Sister || (tried & BitOf(role)) != 0; });
    return roles;
}

void SetTriedRole(Role role) { Preferences::SetInt(kTriedRoleKey, GetTriedRoles() | BitOf(role)); }

}  // namespace EnumUti

}  // namespace fennick
