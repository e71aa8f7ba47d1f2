#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace fennick {

/// What chests and safes share: loot that shows only while they are shut, and a lid or door that swings open.
namespace LockOpening {

void ShowLoots(const std::vector<Ref<SceneObject>>& loots, const std::string& id);
/// Stores the thing as opened once the swing ends.
void Swing(const Ref<SceneObject>& part, Vec3 degrees, const std::string& id);

}  // namespace LockOpening
}  // namespace fennick
