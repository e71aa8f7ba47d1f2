/*
 * Runs a timed break that pays gold, fills a bar and then requests an interstitial. ShowInter
 * starts it when an ad is loaded, and CancelShowInter ends it early without taking back the gold,
 * which is paid at the start. A second instance destroys itself while the first is still there.
 */
#include "game/screens/popups/inter_ingame.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/services/ads/ad_manager.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {
namespace {

constexpr float kBreakSeconds = 2.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr int kBreakGold = 20;

}  // namespace

CONTENT_TYPE(InterIngame);

void InterIngame::Describe(Schema<InterIngame>& schema) {
    schema.Required("panel", &InterIngame::panel);
    schema.Required("progress", &InterIngame::progress);
    schema.Required("reward", &InterIngame::reward);
}

void InterIngame::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
}

void InterIngame::ShowInter(const std::string& placement) {
    Log::Info("Show inter");
    if (!AdManager::Instance || !AdManager::Instance->IsInterstitialLoaded(AdEnums::ShowType::INTERSTITIAL)) return;
    Log::Info("Show inter");
    panel->SetActive(true);
    Run(TakeBreak(placement));
}

// The chase scene, and its game manager, may go at any time during the break.
Sequence InterIngame::TakeBreak(std::string placement) {
    reward->SetActive(true);
    if (GameManager::Instance) GameManager::Instance->profile->AddGold(kBreakGold, "inter_ingame");
    // Real time keeps the bar moving even while game time is stopped. After 1.25 seconds the fill
    // is 0.5; the last pass may fall short of full, so 1 is set after the loop.
    for (float time = 0; time <= kBreakSeconds; time += Time::GetRealDelta()) {
        progress->fillAmount = time / kBreakSeconds;
        co_await NextFrame();
    }
    progress->fillAmount = 1;
    if (GameManager::Instance) GameManager::Instance->ShowInterAdsEndGame(placement);
    co_await RealSeconds(kLingerSeconds);
    panel->SetActive(false);
}

void InterIngame::CancelShowInter() {
    // Stopping the sequence keeps a pending ad from being requested. The panel must then be hidden
    // here, because the sequence no longer reaches its own last step.
    StopSequences();
    panel->SetActive(false);
}

}  // namespace fennick
