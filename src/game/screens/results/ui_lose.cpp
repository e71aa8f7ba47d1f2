/*
 * Handles a lost level by offering a revive or a retry. On display levels up to 2 the revive is
 * free and the retry is hidden; after that both are shown, and the revive disappears when a
 * ten-second countdown fills its image. A granted revive waits briefly, revives the player and
 * closes the screen. A retry closes it, starts the ad break if there is one and loads the level.
 */
#include "game/screens/results/ui_lose.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/screens/popups/inter_ingame.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

constexpr int kLastLevelWithFreeRevive = 2;
constexpr float kOfferSeconds = 10;

bool IsReviveFree() { return GameManager::Instance->dataLevel->displayLevel <= kLastLevelWithFreeRevive; }

}  // namespace

CONTENT_TYPE(UiLose);

void UiLose::Describe(Schema<UiLose>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("btnRetry", &UiLose::btnRetry);
    schema.Required("btnRevive", &UiLose::btnRevive);
    schema.Required("imgSkipLevelBg", &UiLose::imgSkipLevelBg);
    schema.Required("imgVideo", &UiLose::imgVideo);
    schema.Required("tutRevive", &UiLose::tutRevive);
    schema.Operation("OnReward", &UiLose::OnReward);
}

void UiLose::OnFirstFrame() {
    btnRetry->onClick.Add(this, &UiLose::OnClickBtnRetry);
    btnRevive->onClick.Add(this, &UiLose::OnClickBtnRevive);
}

void UiLose::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (!isShow) return;

    const bool isFree = IsReviveFree();
    // A countdown left from an earlier showing would go on filling the image and then hide the
    // button, so it is killed before both are reset.
    tween.Kill();
    imgSkipLevelBg->fillAmount = 0;
    btnRevive->SetActive(true);
    tutRevive->SetActive(isFree);
    btnRetry->SetActive(!isFree);
    imgVideo->SetActive(!isFree);
    if (isFree) return;
    tween = Tweens::Fill(imgSkipLevelBg, 1, kOfferSeconds).SetEase(Ease::Linear);
    tween.OnComplete(this, [this] { btnRevive->SetActive(false); });
}

void UiLose::OnClickBtnRevive() {
    SoundManager::GetInstance()->PlaySoundButton();
    // A tap revives directly just on the free levels. Later on it plays the click and nothing more
    // here, and the revive comes through OnReward. A full image means that the offer has run out.
    if (imgSkipLevelBg->fillAmount != 1 && IsReviveFree()) OnReward(1);
}

void UiLose::OnReward(int x) {
    if (x <= 0 && !isShow) return;
    LevelManager::Instance->ResetTimeShowAd();
    Run(IEWaitRevive());
}

// Closing ends any further sequence that a second tap has started.
Sequence UiLose::IEWaitRevive() {
    co_await Seconds(0.2f);
    GameManager::Instance->Revive();
    OnBackPressed();
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    // The break runs as a sequence of InterIngame's own, so this call returns at once and the
    // level starts loading without waiting for the break to end.
    ShowInter();
    SoundManager::GetInstance()->PlaySoundButton();
    FennickGameManager::Instance->LoadLevel();
}

void UiLose::ShowInter() {
    if (InterIngame::Instance) InterIngame::Instance->ShowInter("end_game_lose");
}

Sequence UiLose::IEShowInter() {
    // The wait takes place only if the caller runs the returned sequence.
    co_await Seconds(0.5f);
    ShowInter();
}

}  // namespace fennick
