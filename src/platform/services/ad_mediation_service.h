#pragma once

#include <string>

#include "base/enum.h"
#include "base/event.h"

namespace fennick {

/// The first four fill the screen. The last two are views: they lie over the game while it runs.
NAMED_ENUM(AdKind, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MediumRectangle);

NAMED_ENUM(AdViewPosition, TopRight, BottomCenter);

/// The ad that an event is about.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// What happens to ads of one kind. A full-screen ad raises displayed, revenue, reward (if it is a rewarded one and
/// was watched to the end) and hidden, in that order; or else display failed, alone.
struct AdEvents {
    Event<AdInfo> onLoaded;
    /// With the reason.
    Event<std::string> onLoadFailed;
    Event<AdInfo> onDisplayed;
    /// With the reason.
    Event<std::string> onDisplayFailed;
    Event<AdInfo> onRevenuePaid;
    Event<AdInfo> onClicked;
    Event<AdInfo> onRewardReceived;
    Event<AdInfo> onHidden;
};

/// Loads and shows ads from whichever network pays best.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    /// Nothing loads before `onInitialized`.
    virtual void Initialize() = 0;
    /// The mediation platform's fixed lower-case name.
    virtual std::string GetName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual AdEvents& GetEvents(AdKind kind) = 0;

    /// Does nothing while an ad of this kind is loading.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    /// Uses up the loaded ad. The game is suspended from "displayed" to "hidden".
    virtual void Show(AdKind kind, const std::string& placement) = 0;

    /// A view loads by itself, and tries again when that fails. It starts hidden.
    virtual void CreateView(AdKind kind, const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetViewVisible(AdKind kind, bool visible) = 0;

    Event<> onInitialized;
};

}  // namespace fennick
