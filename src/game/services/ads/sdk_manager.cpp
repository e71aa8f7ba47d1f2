/*
 * Keeps one service in each of three typed slots, which `WithSlot` picks by service type for both
 * registering and unregistering.
 */
#include "game/services/ads/sdk_manager.h"

#include "base/per_run.h"
#include "game/services/ads/i_ads_manager.h"

namespace fennick {

SdkManager& SdkManager::GetInstance() {
    static PerRun<SdkManager> instance;
    return *instance;
}

void SdkManager::WithSlot(ServiceType serviceType, auto change) {
    if (serviceType == ServiceType::ADVERTISEMENT) change(AdsManager);
    if (serviceType == ServiceType::MORE_GAME) change(MoreGamesManager);
    if (serviceType == ServiceType::BUBBLE_ADVERTISEMENT) change(BubbleAdManager);
}

void SdkManager::RegisterService(ServiceType serviceType, const Ref<Tracked>& service) {
    // The lambda is generic because each slot has its own interface, which is deduced here for the
    // cast.
    WithSlot(serviceType, [&]<class Interface>(Ref<Interface>& slot) {
        if (!slot) slot = service.As<Interface>();
    });
}

void SdkManager::UnregisterService(ServiceType serviceType, const Ref<Tracked>& service) {
    WithSlot(serviceType, [&](auto& slot) {
        // A service that was refused the slot can unregister without evicting the holder.
        if (slot == service) slot = nullptr;
    });
}

}  // namespace fennick
