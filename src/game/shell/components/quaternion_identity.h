#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Holds its object at one rotation in the world, whatever its parent does.
class QuaternionIdentity : public Component {
public:
    static void Describe(Schema<QuaternionIdentity>& schema);

private:
    void OnFrame() override { Object().SetRotation(quaternion); }

    Quat quaternion = kNoRotation;
};

}  // namespace fennick
