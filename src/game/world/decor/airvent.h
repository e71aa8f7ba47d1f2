#pragma once

#include "engine/scene/component.h"

namespace fennick {

class ColligerEvent;
class RigidBody;

/// A vent's cover, which drops when the player bumps into it.
class Airvent : public Component {
public:
    static void Describe(Schema<Airvent>& schema);

    void EnterCollision(const Collision& collision);

private:
    void OnFirstFrame() override;

    Ref<ColligerEvent> colligerEvent;
    Ref<RigidBody> rb;
};

}  // namespace fennick
