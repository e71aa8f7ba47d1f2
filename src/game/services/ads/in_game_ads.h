#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Starts the service that puts ads on surfaces of the world, and logs the impressions that it reports.
class InGameAds : public Component {
public:
    static void Describe(Schema<InGameAds>& schema);

    bool forwardsInteractions = false;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
};

/// Tells that service of each tap, which may have been on one of its ads.
class InGameAdsTapForwarder : public Component {
private:
    void OnFrame() override;
};

}  // namespace fennick
