#pragma once

#include <set>

#include "base/error.h"
#include "platform/services/installed_apps_service.h"
#include "platform/services/mobile_ads_service.h"
#include "platform/services/reachability_service.h"

namespace fennick {

/// Online until a test says otherwise. The other stand-ins follow it.
class LocalReachability : public ReachabilityService {
public:
    bool IsOnline() const override { return online; }

    bool online = true;
};

/// Nothing is installed until a test says otherwise.
class LocalInstalledApps : public InstalledAppsService {
public:
    bool IsInstalled(const std::string& packageId) const override {
        if (fails) throw Error("the package manager did not answer");
        return installed.contains(packageId);
    }

    std::set<std::string> installed;
    bool fails = false;
};

/// Only remembers the setting: every stand-in answers on the main thread anyway.
class LocalMobileAds : public MobileAdsService {
public:
    void SetRaiseEventsOnMainThread(bool on) override { raisesEventsOnMainThread = on; }

    bool raisesEventsOnMainThread = false;
};

}  // namespace fennick
