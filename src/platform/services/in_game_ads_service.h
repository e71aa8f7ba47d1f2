#pragma once

#include <string>

#include "base/event.h"
#include "base/math.h"

namespace fennick {

/// Ads on surfaces inside the 3D world.
class InGameAdsService {
public:
    virtual ~InGameAdsService() = default;

    virtual void Start() = 0;
    /// Lets the service act on this frame's interactions with its placements.
    virtual void ForwardInteractions() = 0;
    /// In the window's pixels.
    virtual void ForwardTap(Vec2 position) = 0;

    /// With the name of the placement that was seen.
    Event<std::string> onImpression;
};

}  // namespace fennick
