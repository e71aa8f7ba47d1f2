/*
 * Pays out the gold of a won level, either as it is or multiplied by the force bar, and then
 * leaves. Init must come first, as it stores the gold that the labels and both payouts are worked
 * out from. The collect button pays straight away; the bonus button stops the bar, and
 * OnRewardVideo pays by the value under the handle. Both end in PayAndLeave, which pays once per
 * Init. On some levels the screen also asks for a rating.
 */
#include "game/screens/results/ui_win.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/screens/popups/inter_ingame.h"
#include "game/screens/popups/popup_rate_game.h"
#include "game/screens/results/force_bar.h"
#include "game/screens/results/reward_track_preview.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr char kPlacement[] = "end_game_win";
constexpr char kRatingDoneKey[] = "showRate";
constexpr int kLastLevelWithRating = 6;
constexpr int kFirstLevelWithCollect = 3;
constexpr int kLevelWithoutAdBreak = 3;

int GetDisplayLevel() { return GameManager::Instance->dataLevel->displayLevel; }
bool MayAskForRating() { return Preferences::GetInt(kRatingDoneKey) == 0; }

}  // namespace

CONTENT_TYPE(UiWin);

void UiWin::Describe(Schema<UiWin>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("btnCollectGold", &UiWin::btnCollectGold);
    schema.Required("btnX3Coin", &UiWin::btnX3Coin);
    schema.Required("iconBtnX3CoinVideo", &UiWin::iconBtnX3CoinVideo);
    schema.Required("forceBar", &UiWin::forceBar);
    schema.Required("txtValue", &UiWin::txtValue);
    schema.Required("txtCoin", &UiWin::txtCoin);
    schema.Required("txtCoinBonus", &UiWin::txtCoinBonus);
    schema.Required("objFx", &UiWin::objFx);
    schema.Required("rewardPreview", &UiWin::rewardPreview);
    schema.Operation("OnRewardVideo", &UiWin::OnRewardVideo);
}

void UiWin::OnFirstFrame() {
    btnCollectGold->onClick.Add(this, &UiWin::OnClickBtnNoThank);
    btnX3Coin->onClick.Add(this, &UiWin::OnClickBtnX3Coin);
}

void UiWin::Init(int gold) {
    _gold = gold;
    // This ratio feeds the bonus label: 50 gold reads +150, or +250 on a special level. The payout
    // itself uses the force bar's value, which replaces the ratio in OnRewardVideo.
    ratioBonus = LevelManager::Instance->IsSpecialLevel() ? 5 : 3;
    isPaid = false;
    txtCoin->text = fmt::format("COLLECT {0}", gold);
    txtCoinBonus->text = fmt::format("+{0}", gold * ratioBonus);

    const int level = GetDisplayLevel();
    objFx->SetActive(false);
    btnX3Coin->SetActive(true);
    btnCollectGold->interactable = true;
    // On levels 1 and 2 the plain collect button and the video icon are hidden, which leaves the
    // bonus button alone.
    btnCollectGold->SetActive(level >= kFirstLevelWithCollect);
    iconBtnX3CoinVideo->SetActive(level >= kFirstLevelWithCollect);
    if (MayAskForRating() && (level == 4 || level == kLastLevelWithRating)) Run(AskForRating());
    Run(Celebrate());
}

Sequence UiWin::Celebrate() {
    co_await Seconds(0.5f);
    objFx->SetActive(true);
}

Sequence UiWin::AskForRating() {
    co_await Seconds(0.5f);
    PopupRateGame::GetInstance()->Show();
}

void UiWin::SetupRewardEndGame() {
    rewardPreview->SetActive(true);
    rewardPreview->ShowCurrentReward();
    const int level = GetDisplayLevel();
    if (!MayAskForRating() || (level != 3 && level != kLastLevelWithRating)) return;
    Run(AskForRating());
    // The flag ends further requests from level 6 on. AskForRating does not read it, so the
    // request started just above still appears.
    if (level == kLastLevelWithRating) Preferences::SetInt(kRatingDoneKey, 1);
}

void UiWin::SetPercentReward(int percent) { rewardPreview->SetPercentReward(percent); }

// The label follows the moving handle: 50 gold over a segment of 6 reads +300. Once the bar is
// stopped, it stays at the amount that will be paid.
void UiWin::OnFrame() { txtValue->text = fmt::format("+{0}", forceBar->GetValue() * _gold); }

void UiWin::OnClickBtnNoThank() { PayAndLeave(_gold, "end_game", GetDisplayLevel() != kLevelWithoutAdBreak); }

void UiWin::OnClickBtnX3Coin() {
    forceBar->StopRunning();
    SoundManager::GetInstance()->PlaySoundButton();
}

void UiWin::OnRewardVideo(int x) {
    if (x <= 0 && !isShow) return;
    btnX3Coin->SetActive(false);
    ratioBonus = forceBar->GetValue();
    // The last argument leaves out the ad break after a bonus payout.
    PayAndLeave(ratioBonus * _gold, Helper::video_reward_end_game, false);
}

void UiWin::PayAndLeave(int gold, std::string_view reason, bool isShowInter) {
    // The exchange marks the gold as paid and tells whether it already was, so a second tap, or a
    // reward arriving during the half-second wait, adds nothing. Init clears the mark for the next
    // win.
    if (std::exchange(isPaid, true)) return;
    btnCollectGold->interactable = false;
    GameManager::Instance->profile->AddGold(gold, reason);
    SoundManager::GetInstance()->PlaySoundReward();
    Run(IEGoLobby(isShowInter));
}

Sequence UiWin::IEGoLobby(bool isShowInter) {
    co_await Seconds(0.5f);
    // Nothing after the close waits, so the break starts and the level begins to load in the same
    // step.
    OnBackPressed();
    if (isShowInter && InterIngame::Instance) InterIngame::Instance->ShowInter(kPlacement);
    FennickGameManager::Instance->LoadLevel();
}

Sequence UiWin::IEShowInter() {
    co_await Seconds(0.6f);
    ShowInter();
}

// This asks the game manager for the ad directly, without the timed break that IEGoLobby uses.
void UiWin::ShowInter() { GameManager::Instance->ShowInterAdsEndGame(kPlacement); }

}  // namespace fennick
