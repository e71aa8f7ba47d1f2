/*
 * Runs the splash as a chain of callbacks. The end of the consent check calls Init, which starts
 * the ads, the load of the menu scene and the bar; the end of the bar starts Fade, which waits for
 * the scene and then removes the splash. Fade polls loadSceneAsync, so the load has to be
 * requested before the bar can run out.
 */
#include "game/shell/loading/loading_start_manager.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/consent/consent_manager.h"
#include "game/shell/utilities/yielders.h"
#include "platform/preferences.h"
#include "platform/services/mobile_ads_service.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

constexpr int kMenuSceneIndex = 1;
constexpr float kFillWhileLoading = 0.8f;
constexpr float kLingerSeconds = 1;
constexpr float kLastFillSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

CONTENT_TYPE(LoadingStartManager);

void LoadingStartManager::Describe(Schema<LoadingStartManager>& schema) {
    schema.Required("group", &LoadingStartManager::group);
    schema.Required("imgLoading", &LoadingStartManager::imgLoading);
    schema.Field("timeLoading", &LoadingStartManager::timeLoading);
    schema.Required("ConsentManager", &LoadingStartManager::consentManager);
}

void LoadingStartManager::OnFirstFrame() {
    Services::Current().mobileAds.SetRaiseEventsOnMainThread(true);
    // The menu replaces the current scene, and without this the splash would go with it before it
    // could fade.
    Object().KeepAcrossLoads();
    // Subscribed before the check starts, so that a check which finishes at once still reaches
    // Init.
    consentManager->InitDone.Add(this, &LoadingStartManager::Init);
    consentManager->CheckGDPR();
}

void LoadingStartManager::Init() {
    Log::Info("Init Splash");
    AdManager::Instance->Init();
    LoadMasterLevel();
    RunLoadingBar();
}

void LoadingStartManager::LoadMasterLevel() { loadSceneAsync = Scenes::Load(kMenuSceneIndex, LoadMode::Single); }

void LoadingStartManager::RunLoadingBar() {
    // The bar stops at 0.8 and gets its last fifth only when the scene is there, so a slow load
    // shows as a bar resting at 80%.
    Tweens::Fill(imgLoading, kFillWhileLoading, timeLoading).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        Run(Fade());
    });
}

Sequence LoadingStartManager::Fade() {
    CheckShowAOA();
    // Counted from the end of the bar: with timeLoading at 5, the splash stays about 6 seconds
    // even if the scene is ready sooner.
    co_await Yielders::Get(kLingerSeconds);
    // With no scene to arrive in, the splash is better than an empty window.
    co_await Until([this] { return loadSceneAsync.IsDone() && !loadSceneAsync.HasFailed(); });
    Tweens::Fill(imgLoading, 1, kLastFillSeconds);
    // Runs alongside the fill above, which takes 0.1 of these 0.2 seconds, so the bar is full
    // before the group has faded out.
    Tweens::Fade(group, 0, kFadeSeconds).OnComplete(this, [this] { group->Object().Destroy(); });
}

void LoadingStartManager::CheckShowAOA() {
    constexpr char kShowAOAKey[] = "ShowAOA";
    if (Preferences::GetInt(kShowAOAKey) != 1) return;
    AdManager::Instance->ShowAOA();
    Preferences::SetInt(kShowAOAKey, 1);
}

}  // namespace fennick
