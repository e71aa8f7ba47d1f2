/*
 * Shows the ad service's current card and passes taps back to it. `Refresh` copies the card into
 * the widgets at each `onCardChanged`; the presenter keeps no copy, so a click goes to the card
 * held at that moment.
 */
#include "game/services/stand_ins/ad_card_presenter.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services/local/stand_ins.h"

namespace fennick {
namespace {

LocalAdMediation& Ads() { return StandIns::Current().ads; }

}  // namespace

CONTENT_TYPE(AdCardPresenter);

void AdCardPresenter::Describe(Schema<AdCardPresenter>& schema) {
    schema.Extends<Widget>();
    schema.Required("card", &AdCardPresenter::card);
    schema.Required("rewardNote", &AdCardPresenter::rewardNote);
    schema.Required("countdown", &AdCardPresenter::countdown);
    schema.Required("countdownRing", &AdCardPresenter::countdownRing);
    schema.Operation("Click", &AdCardPresenter::Click);
    schema.Operation(
        "Close", +[](AdCardPresenter&) { Ads().Close(); });
}

void AdCardPresenter::OnCreate() {
    Widget::OnCreate();
    Object().KeepAcrossLoads();
    Ads().onCardChanged.Add(this, &AdCardPresenter::Refresh);
    // The event reports later changes only, so the state at creation is drawn here.
    Refresh();
}

void AdCardPresenter::Refresh() {
    const std::optional<AdCard>& ad = Ads().GetCard();
    card->SetActive(ad.has_value());
    if (!ad) return;
    rewardNote->SetActive(ad->IsRewarded());
    // Rounded up, while the ring shows the exact share: with 4.2 of 10 seconds left, the text
    // reads 5 and the ring is filled to 0.42.
    countdown->text = std::to_string(CeilToInt(ad->secondsLeft));
    countdownRing->fillAmount = InverseLerp(0, ad->seconds, ad->secondsLeft);
}

void AdCardPresenter::Click() {
    if (const std::optional<AdCard>& ad = Ads().GetCard()) Ads().Click(ad->kind);
}

}  // namespace fennick
