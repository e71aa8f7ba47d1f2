#pragma once

#include "platform/services/in_game_ads_service.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// Has no placements of its own: it notes what it is told, and reports the impressions that a test makes up.
class LocalInGameAds : public InGameAdsService, public StandIn {
public:
    using StandIn::StandIn;

    void Start() override { started = true; }
    void ForwardInteractions() override { ++forwardedFrames; }
    void ForwardTap(Vec2 position) override { lastTap = position; }

    bool started = false;
    int forwardedFrames = 0;
    std::optional<Vec2> lastTap;
};

}  // namespace fennick
