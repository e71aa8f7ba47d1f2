/*
 * Brings the game past consent and splash, and through full-screen ads, by tapping as a player
 * would and polling what the game shows. The waits share one helper that raises an error naming
 * the stage that never came.
 */
#include "support/start_up.h"

#include "game/shell/loading/loading_start_manager.h"
#include "platform/services/local/stand_ins.h"

namespace fennick {
namespace {

constexpr float kLongestAdSeconds = 60;

bool IsAdShowing() { return StandIns::Current().ads.GetCard().has_value(); }

void Await(GameTest& game, const char* what, const std::function<bool()>& condition, float seconds = 10) {
    if (!game.RunUntil(condition, seconds)) throw Error("waited in vain for {}", what);
}

}  // namespace

void StartPastSplash(PlayTest& game) {
    game.StartGame();
    const LocalConsent& consent = StandIns::Current().consent;
    // With no form to answer, the loader object ends the wait instead.
    Await(game, "consent", [&] { return consent.IsFormShowing() || Scenes::FindObject("SceneLoader"); });
    if (consent.IsFormShowing()) game.player.Tap("I agree");
    WaitOutSplash(game);
}

void WaitOutSplash(GameTest& game) {
    Await(game, "the splash to go", [] { return !LoadingStartManager::Instance; });
}

void WatchAd(PlayTest& game) {
    // Without this first wait, an ad still to appear would count as ended at once.
    Await(game, "an ad", IsAdShowing);
    Await(game, "the ad to end", std::not_fn(IsAdShowing), kLongestAdSeconds);
}

void CloseAdEarly(PlayTest& game) {
    game.player.Tap("CloseAd");
    Await(game, "the ad to close", std::not_fn(IsAdShowing), 0.1f);
}

}  // namespace fennick
