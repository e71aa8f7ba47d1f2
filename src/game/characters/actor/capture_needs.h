#pragma once

namespace fennick {

class Character;
class RoleData;
enum class Role;

/// Refuses a template with which catching, or being caught, would fail without a word.
void CheckCaptureNeeds(const Character& character);
/// The same for the record of a role.
void CheckCaptureRecord(Role role, const RoleData& record);

}  // namespace fennick
