/*
 * Plays the part of an ad network from a table with one slot per kind. `Load` and `Show` change
 * the slot's flags and hand the outcome to `Later`, which raises the events. `Update` drives
 * everything timed: it counts down and closes the single card shared by the full-screen kinds, and
 * loads, shows and pays for views. Outcomes are read when an ad is settled, so they can be changed
 * between ads.
 */
#include "platform/services/local/local_ad_mediation.h"

namespace fennick {
namespace {

constexpr float kViewRetrySeconds = 10;

}  // namespace

LocalAdMediation::LocalAdMediation(Platform& platform) : StandIn(platform) {
    // Every kind gets its slot here and none is ever removed, so `slots.at` always finds one and
    // the reference that `Load` captures stays good.
    for (const AdKind kind : EnumValues<AdKind>()) slots.try_emplace(kind);
    GetOutcome(AdKind::Rewarded) = GetOutcome(AdKind::RewardedInterstitial) = {.seconds = 5, .revenue = 0.02};
    GetOutcome(AdKind::Banner) = GetOutcome(AdKind::MediumRectangle) = {.revenue = 0.001};
}

void LocalAdMediation::Initialize() {
    Later(this, [this] {
        if (!std::exchange(initialized, true)) onInitialized.Raise();
    });
}

AdInfo LocalAdMediation::Describe(AdKind kind, const std::string& placement) const {
    const Slot& slot = slots.at(kind);
    return {slot.adUnitId, "LocalNetwork", placement, slot.outcome.revenue};
}

void LocalAdMediation::Load(AdKind kind, const std::string& adUnitId) {
    Slot& slot = slots.at(kind);
    // A repeated call returns before it can replace the ad unit id of the pending one.
    if (std::exchange(slot.loading, true)) return;
    slot.adUnitId = adUnitId;
    Later(this, [this, kind, &slot] {
        // Cleared before any event is raised, so that a listener can call `Load` again at once. An
        // ad that is already loaded skips the checks below and is announced again, even offline.
        slot.loading = false;
        if (!slot.loaded) {
            if (!initialized) return slot.events.onLoadFailed.Raise("not initialised");
            if (!IsOnline()) return slot.events.onLoadFailed.Raise("no network");
            if (!slot.outcome.fills) return slot.events.onLoadFailed.Raise("no fill");
        }
        slot.loaded = true;
        slot.events.onLoaded.Raise(Describe(kind));
    });
}

void LocalAdMediation::Show(AdKind kind, const std::string& placement) {
    // The ad is spent here, not in `Display`: `IsReady` is false at once, and the ad stays spent
    // even if displaying it fails.
    if (std::exchange(slots.at(kind).loaded, false)) {
        Later(this, [this, kind, placement] { Display(kind, placement); });
    } else {
        Later(this, [this, kind] { GetEvents(kind).onDisplayFailed.Raise("no ad is loaded"); });
    }
}

void LocalAdMediation::Display(AdKind kind, const std::string& placement) {
    const Slot& slot = slots.at(kind);
    if (card) return slot.events.onDisplayFailed.Raise("another ad is showing");
    if (!slot.outcome.displays) return slot.events.onDisplayFailed.Raise("the ad could not be displayed");

    const AdInfo info = Describe(kind, placement);
    card = AdCard{kind, info, slot.outcome.seconds, slot.outcome.seconds};
    // Drops a `Close` that came while no card was up; otherwise the next `Update` would dismiss
    // this card.
    closeRequested = false;
    onCardChanged.Raise();
    slot.events.onDisplayed.Raise(info);
    slot.events.onRevenuePaid.Raise(info);
}

// Only leaves a mark; the card goes, and its events are raised, in the next `Update`.
void LocalAdMediation::Close() { closeRequested = true; }

void LocalAdMediation::Click(AdKind kind) {
    const bool onCard = card && card->kind == kind;
    if (!onCard && !GetVisibleView(kind)) return;
    // The details are captured now, because the card may be gone when the event is raised.
    Later(this, [this, kind, info = onCard ? card->info : Describe(kind)] { GetEvents(kind).onClicked.Raise(info); });
}

void LocalAdMediation::CreateView(AdKind kind, const std::string& adUnitId, AdViewPosition position) {
    Slot& slot = slots.at(kind);
    if (slot.view) return;
    slot.adUnitId = adUnitId;
    slot.view = View{position};
}

void LocalAdMediation::SetViewVisible(AdKind kind, bool visible) {
    if (auto& view = slots.at(kind).view) view->wanted = visible;
}

std::optional<AdViewPosition> LocalAdMediation::GetVisibleView(AdKind kind) const {
    const auto& view = slots.at(kind).view;
    return view && view->visible ? std::optional(view->position) : std::nullopt;
}

void LocalAdMediation::Update(float deltaSeconds) {
    if (card) UpdateCard(deltaSeconds);
    for (const auto& [kind, slot] : slots) {
        if (slot.view) UpdateView(kind, deltaSeconds);
    }
}

void LocalAdMediation::UpdateCard(float deltaSeconds) {
    // The countdown stops once closing is requested, so the last frame cannot earn the reward.
    // With 5 seconds and frames of 2, the card has 3, 1, then -1 left and counts as watched;
    // closed at 1, it does not.
    if (!closeRequested) card->secondsLeft -= deltaSeconds;
    const bool watched = card->secondsLeft <= 0;
    if (!watched && !closeRequested) return;

    // The card is taken away before the events, so listeners already find `GetCard` empty.
    const AdCard closed = *std::exchange(card, std::nullopt);
    onCardChanged.Raise();
    if (watched && closed.IsRewarded()) GetEvents(closed.kind).onRewardReceived.Raise(closed.info);
    GetEvents(closed.kind).onHidden.Raise(closed.info);
}

void LocalAdMediation::UpdateView(AdKind kind, float deltaSeconds) {
    Slot& slot = slots.at(kind);
    View& view = *slot.view;
    // The wait starts at 0, so a new view loads in its first `Update`; after that it asks every 10
    // seconds until an ad is loaded.
    if (!slot.loaded && (view.secondsToRetry -= deltaSeconds) <= 0) {
        view.secondsToRetry = kViewRetrySeconds;
        Load(kind, slot.adUnitId);
    }

    const bool visible = view.wanted && slot.loaded;
    if (std::exchange(view.visible, visible) != visible) onViewsChanged.Raise();
    // A view pays once, when it first appears; hiding and showing it again earns nothing more.
    if (visible && !std::exchange(view.paid, true)) slot.events.onRevenuePaid.Raise(Describe(kind));
}

}  // namespace fennick
