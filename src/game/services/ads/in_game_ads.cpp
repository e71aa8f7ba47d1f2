/*
 * Connects the scene to the service for ads placed in the world. One component starts it, logs its
 * impressions and, if its flag is set, forwards interactions after each frame; the other passes on
 * taps.
 */
#include "game/services/ads/in_game_ads.h"

#include "engine/scene/schema.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"
#include "platform/services/in_game_ads_service.h"
#include "platform/services/services.h"

namespace fennick {

CONTENT_TYPE(InGameAds);
CONTENT_TYPE(InGameAdsTapForwarder);

void InGameAds::Describe(Schema<InGameAds>& schema) {
    schema.Field("forwardsInteractions", &InGameAds::forwardsInteractions);
}

void InGameAds::OnFirstFrame() {
    InGameAdsService& service = Services::Current().inGameAds;
    service.Start();
    service.onImpression.Add(this, [](const std::string& placement) { Log::Info("IMPRESSION EVENT: {}", placement); });
}

void InGameAds::OnAfterFrame() {
    if (forwardsInteractions) Services::Current().inGameAds.ForwardInteractions();
}

void InGameAdsTapForwarder::OnFrame() {
    for (const Touch& touch : Platform::Current().GetInput().GetTouches()) {
        // A finger held down stays in the list over several frames, so only its first phase is
        // sent, once per tap.
        if (touch.phase == TouchPhase::Began) Services::Current().inGameAds.ForwardTap(touch.position);
    }
}

}  // namespace fennick
