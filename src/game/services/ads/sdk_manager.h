#pragma once

#include "base/ref.h"

namespace fennick {

class IAdsManager;

enum class ServiceType {
    SDK_MANAGER,
    ADVERTISEMENT,
    BUBBLE_ADVERTISEMENT,
    MORE_GAME,
    AUTHENTICATION,
    LEADERBOARD,
    PAYMENT,
    REMOTE_DATA,
    PLAYER_DATA,
    TRACKING,
    LOCATION,
};

/// Marks a service that lists the publisher's other games.
struct IMoreGamesManager {
    virtual ~IMoreGamesManager() = default;
};

/// Marks a service that shows floating ads.
struct IBubbleAdManager {
    virtual ~IBubbleAdManager() = default;
};

/// The registry of the publisher's services.
class SdkManager {
public:
    static SdkManager& GetInstance();

    /// The first to register for a slot keeps it. A type without a slot is ignored.
    void RegisterService(ServiceType serviceType, const Ref<Tracked>& service);
    /// Empties the slot if it holds this very service.
    void UnregisterService(ServiceType serviceType, const Ref<Tracked>& service);

    Ref<IAdsManager> AdsManager;
    Ref<IMoreGamesManager> MoreGamesManager;
    Ref<IBubbleAdManager> BubbleAdManager;

private:
    void WithSlot(ServiceType serviceType, auto change);
};

}  // namespace fennick
