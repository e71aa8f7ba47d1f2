#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Carves an upright box out of the navigation mesh while it is enabled, wherever its object goes.
class NavObstacle : public Component {
public:
    static void Describe(Schema<NavObstacle>& schema);

    Vec3 center;
    Vec3 size = kOne;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
