#pragma once

namespace fennick {

class Collider;

/// Whether the collider is part of the chase level's player.
bool IsLevelPlayer(const Collider& collider);

}  // namespace fennick
