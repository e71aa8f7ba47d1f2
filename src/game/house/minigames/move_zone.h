#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace fennick {

/// A box of floor, centred on its object, where the toy mice of the mouse chase run to.
class MoveZone : public Component {
public:
    static void Describe(Schema<MoveZone>& schema);

    /// A point of the ground inside the zone; the zero vector when ten tries find no ground.
    Vec3 GetRandomPos() const;

    /// In the object's space.
    Vec3 size{10, 2, 10};
    LayerMask groundLayer;
};

}  // namespace fennick
