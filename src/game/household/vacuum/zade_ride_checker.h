#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace fennick {

class Ridable;
class RidableSystem;

/// Looks straight down from the pet in every frame, and while it stands on something ridable, lets it be carried. A
/// pet that cannot move by itself, as in a film, rides nothing.
class ZadeRideChecker : public Component {
public:
    static void Describe(Schema<ZadeRideChecker>& schema);

    /// Whether the nearest thing under the pet is ridable. Something unknown in between counts as nothing to ride.
    bool CheckCanRideObjectUnder(Ref<Ridable>& targetRidable);

    Ref<Ridable> currentRidable;
    /// Where the pet hung before it got on, and goes back to when it gets off.
    Ref<SceneObject> parentBeforeRide;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    LayerMask whatCanRide;
    Ref<SceneObject> raycastOrigin;
    float rayLength = 1;
    Ref<RidableSystem> ridableSystem;
    std::vector<RayHit> hits;
};

}  // namespace fennick
