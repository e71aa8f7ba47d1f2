#pragma once

#include <vector>

#include "base/ref.h"

namespace fennick {

class CollectibleParameter;
class SceneObject;

/// Scatters pickups in a ring around an object, each one hopping out to a point of the walkable ground.
namespace RingDrop {
/// The ring starts behind the object. `evenSteps` turns by exactly 360 / n degrees, otherwise by whole degrees.
void Drop(const SceneObject& around, const std::vector<Ref<CollectibleParameter>>& pickups, bool evenSteps);
}  // namespace RingDrop

}  // namespace fennick
