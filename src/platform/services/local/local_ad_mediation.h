#pragma once

#include <map>

#include "base/math.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// The full-screen card that stands in for an ad. It closes by itself when its countdown ends.
struct AdCard {
    AdKind kind = AdKind::Interstitial;
    AdInfo info;
    float seconds = 0;
    float secondsLeft = 0;

    /// Whether watching it to the end earns a reward.
    bool IsRewarded() const { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }
};

/// How the ads of one kind turn out.
struct AdOutcome {
    /// While offline nothing fills either.
    bool fills = true;
    bool displays = true;
    /// The card's countdown.
    float seconds = 3;
    /// In US dollars.
    double revenue = 0.01;
};

/// Ads without a network. A presenter draws `GetCard` and the visible views, and reports `Close`.
class LocalAdMediation : public AdMediationService, public StandIn {
public:
    /// The room that every layout keeps free, on a screen of 1280 by 720.
    static constexpr Vec2 kBannerSize{320, 50};

    explicit LocalAdMediation(Platform& platform);

    void SetUserId(const std::string& id) override { userId = id; }
    void Initialize() override;
    std::string GetName() const override { return "local"; }
    std::string GetCountryCode() const override { return countryCode; }
    AdEvents& GetEvents(AdKind kind) override { return slots.at(kind).events; }
    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind) const override { return slots.at(kind).loaded; }
    void Show(AdKind kind, const std::string& placement) override;
    void CreateView(AdKind kind, const std::string& adUnitId, AdViewPosition position) override;
    void SetViewVisible(AdKind kind, bool visible) override;

    /// The card that covers the game, if any.
    const std::optional<AdCard>& GetCard() const { return card; }
    /// Closes the card early, which forfeits a reward.
    void Close();
    /// The player has tapped the ad itself: the card, or a visible view.
    void Click(AdKind kind);
    /// Where a view is showing, if it is.
    std::optional<AdViewPosition> GetVisibleView(AdKind kind) const;

    /// Counts real time; the platform calls it unless minimised.
    void Update(float deltaSeconds);

    AdOutcome& GetOutcome(AdKind kind) { return slots.at(kind).outcome; }

    /// The card has appeared or gone.
    Event<> onCardChanged;
    /// A view has appeared or gone.
    Event<> onViewsChanged;

    std::string userId;
    std::string countryCode = "US";

private:
    struct View {
        AdViewPosition position = AdViewPosition::TopRight;
        bool wanted = false;
        bool visible = false;
        bool paid = false;
        float secondsToRetry = 0;
    };

    /// All about the ads of one kind.
    struct Slot {
        AdEvents events;
        AdOutcome outcome;
        std::string adUnitId;
        bool loading = false;
        bool loaded = false;
        std::optional<View> view;
    };

    AdInfo Describe(AdKind kind, const std::string& placement = "") const;
    void Display(AdKind kind, const std::string& placement);
    void UpdateCard(float deltaSeconds);
    void UpdateView(AdKind kind, float deltaSeconds);

    std::map<AdKind, Slot> slots;
    bool initialized = false;
    std::optional<AdCard> card;
    bool closeRequested = false;
};

}  // namespace fennick
