#pragma once

#include "engine/scene/component.h"

namespace fennick {

class BoxCollider;

/// The water that fish swim in, and where a lost fish comes back.
class FishTank : public Component {
public:
    static void Describe(Schema<FishTank>& schema);

    /// A point inside the box, one unit short of its height so that a fish keeps off the floor and the surface.
    Vec3 GetRandomPos() const;
    float GetRespawnTime() const;

    /// The least and the most seconds before a lost fish comes back.
    Vec2 respawnTime{10, 20};
    Ref<BoxCollider> box;
    /// A fish starts swimming here.
    Event<> OnRecusiate;
};

}  // namespace fennick
