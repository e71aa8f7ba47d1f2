/*
 * Runs a prize wheel with a timed free spin, a video spin and a bar that grants items after enough
 * spins. A spin draws its slot first, turns the wheel to it, and pays only when the turn is
 * complete. The screen is then set up again, which redraws the slots, grants any item reached on
 * the bar and works out the free spin's wait. Spin counts, spin times and unlocked items live in
 * the player's save, so the display is rebuilt from there each time the screen is shown.
 */
#include "game/screens/rewards/lucky_wheel.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/base/popup_dialog_canvas.h"
#include "game/screens/base/waiting_canvas.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/screens/rewards/reward_icon.h"
#include "game/services/ads/ad_enums.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {
namespace {

// The save and its data assets are dereferenced unchecked, so the manager must exist before this
// screen or its slots are set up.
PlayerDataManager& Save() { return *PlayerDataManager::Instance; }
const DataTexture& Icons() { return *Save().dataTexture; }
const DataLuckyWheel& Wheel() { return *Save().dataLuckyWheel; }

/// The wheel's item kinds, as the shop's.
std::optional<TypeEquipment> ToEquipment(TypeGift type) {
    switch (type) {
        case TypeGift::HAT: return TypeEquipment::HAT;
        case TypeGift::SKIN: return TypeEquipment::SKIN;
        case TypeGift::PET: return TypeEquipment::PET;
        // Gold also ends up here, so callers can treat an empty result as "not an item".
        default: return std::nullopt;
    }
}

void OpenGiftPopup(TypeEquipment type, int id, int coinReplace) {
    RewardEndGame reward;
    reward.Type = type;
    reward.Id = id;
    reward.NumberCoinReplace = coinReplace;
    GameManager::Instance->uiController->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
    // The item is unlocked as soon as the popup has been opened, not on some answer from it.
    Save().SetUnlockSkin(type, id);
}

std::string FormatClock(float seconds) {
    // Whole seconds first, then hours and minutes: 25199.7 becomes 25199, which gives 6 hours and
    // 59 minutes.
    const int whole = static_cast<int>(seconds);
    return Helper::FormatTimeIgnorSecond(whole / 3600, whole % 3600 / 60, true);
}

}  // namespace

CONTENT_TYPE(RewardLuckyWheel);
CONTENT_TYPE(ItemFreeReward);
CONTENT_TYPE(LuckyWheel);

void RewardLuckyWheel::Describe(Schema<RewardLuckyWheel>& schema) {
    schema.Required("iconReward", &RewardLuckyWheel::iconReward);
    schema.Required("txtNumberCoin", &RewardLuckyWheel::txtNumberCoin);
}

void RewardLuckyWheel::OnFirstFrame() {
    transIcon = Ref<SceneObject>(iconReward->Object());
    tranNumberCoin = Ref<SceneObject>(txtNumberCoin->Object());
}

// The slot as a whole stays upright, so that its number stays under its icon.
void RewardLuckyWheel::OnFrame() {
    Object().SetRotation(kNoRotation);
    for (const Ref<SceneObject>& upright : {transIcon, tranNumberCoin}) {
        // Both references stay empty until the first frame has filled them.
        if (upright) upright->SetRotation(kNoRotation);
    }
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    // An earlier call may have hidden the number for a locked item. Once that item is owned, the
    // same slot shows gold and needs its number back.
    txtNumberCoin->SetActive(true);
    const std::optional<TypeEquipment> item = ToEquipment(data.Type);
    if (data.Type == TypeGift::GOLD) {
        iconReward->texture = Icons().IconCoinLuckyWheel;
        txtNumberCoin->text = fmt::format("{0}", data.Amount);
    } else if (item) {
        const RewardEndGame asReward{.Type = *item, .Id = data.IdType};
        // An owned item is shown as the gold that `OnCompleteRotate` pays in its place, so the two
        // must use the same test and the same amount.
        if (Save().GetUnlockSkin(*item, data.IdType)) {
            iconReward->texture = *item == TypeEquipment::HAT ? Icons().IconCoinLuckyWheel : Icons().IconCoin;
            txtNumberCoin->text = fmt::format("{0}", data.NumberCoinReplace);
        } else {
            iconReward->texture = GetItemIcon(Icons(), asReward);
            txtNumberCoin->SetActive(false);
        }
    }
    iconReward->SizeToTexture();
}

void ItemFreeReward::Describe(Schema<ItemFreeReward>& schema) {
    schema.Required("icon", &ItemFreeReward::icon);
    schema.Required("txtNumberSpin", &ItemFreeReward::txtNumberSpin);
    schema.Required("imgBg", &ItemFreeReward::imgBg);
    schema.Required("listSprBg", &ItemFreeReward::listSprBg);
}

void ItemFreeReward::OnCreate() {
    // The bar is taken to be the parent's first child, so the order of children in the content
    // matters. Without such an element the default width stays. This happens on creation so that
    // `Init` can already use the width.
    const Ref<SceneObject> parent = Object().GetParent();
    if (parent && parent->GetChildCount() > 0) {
        if (const Ref<Element> bar = parent->GetChild(0).Find<Element>()) WidthBar = bar->GetSize().x;
    }
}

// Not only a display step: it grants the item when the spin count has reached `NumberWin`.
// Ownership is tested first, so repeated calls do not grant it twice.
void ItemFreeReward::Init(const RewardEndGame& data) {
    txtNumberSpin->text = fmt::format("{0}", data.NumberWin);
    bool isPending = false;
    if (!Save().GetUnlockSkin(data.Type, data.Id)) {
        isPending = true;
        // The test is "at least", so an item is still granted if the count has already passed its
        // mark, for example 6 spins for a mark at 5.
        if (Save().GetNumberWatchVideoSpin() >= data.NumberWin) {
            constexpr int kMilestoneCoinReplace = 1000;
            OpenGiftPopup(data.Type, data.Id, kMilestoneCoinReplace);
            isPending = false;
        }
    }
    // `at` throws unless the content supplies both backgrounds.
    imgBg->texture = listSprBg.at(isPending ? 1 : 0);
    // The item itself stays a surprise: the bar shows only where the prizes are.
    icon->texture = Icons().IconCoin;
    // Places the item along the bar in proportion to its mark: with a width of 737, a mark at 5 of
    // 20 spins sits at 184.25.
    Find<Element>()->SetOffset({WidthBar * static_cast<float>(data.NumberWin) / LuckyWheel::kBarSpins, 10});
}

void LuckyWheel::Describe(Schema<LuckyWheel>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("wheel", &LuckyWheel::wheel);
    schema.Required("btnFreeSpin", &LuckyWheel::btnFreeSpin);
    schema.Required("btnVideoSpin", &LuckyWheel::btnVideoSpin);
    schema.Required("listItemRewards", &LuckyWheel::listItemRewards);
    schema.Required("listItemFreeSpin", &LuckyWheel::listItemFreeSpin);
    schema.Required("txtNumberWatchVideo", &LuckyWheel::txtNumberWatchVideo);
    schema.Required("rectPointNumberWatchVideoSpin", &LuckyWheel::rectPointNumberWatchVideoSpin);
    schema.Required("imgBarProcessWatchVideo", &LuckyWheel::imgBarProcessWatchVideo);
    schema.Required("txtFreeSpin", &LuckyWheel::txtFreeSpin);
    schema.Required("objClockFreeSpin", &LuckyWheel::objClockFreeSpin);
    schema.Required("txtClockFreeSpin", &LuckyWheel::txtClockFreeSpin);
    // The one optional reference here: content may leave it out, so test it before use.
    schema.Field("txtNumberDaily", &LuckyWheel::txtNumberDaily);
    // Makes the method callable from content by name, so renaming the string breaks that binding.
    schema.Operation("OnRewardVideo", &LuckyWheel::OnRewardVideo);
}

void LuckyWheel::OnFirstFrame() {
    btnFreeSpin->onClick.Add(this, &LuckyWheel::OnClickBtnFreeSpin);
    btnVideoSpin->onClick.Add(this, &LuckyWheel::OnClickBtnVideoSpin);
    WidthBar = imgBarProcessWatchVideo->Find<Element>()->GetSize().x;
    // If the screen was set up before this frame, the marker was placed with the default width, so
    // it is placed again with the measured one.
    PlaceMarker();
}

void LuckyWheel::Show(bool isShown, bool /*isHideMain*/) {
    // The second argument is always false here, whatever the caller asked for. `Init` then follows
    // the base class's `isShow` and not the argument.
    UICanvas::Show(isShown, false);
    if (isShow) Init();
}

// Runs at each showing and after each spin, so everything in it must bear repeating. The lists
// from data and content may differ in length, and the shorter one sets the limit.
void LuckyWheel::Init() {
    isCoutdown = false;
    const DataLuckyWheel& data = Wheel();
    for (int i = 0; i < std::ssize(data.ListDataRewrds) && i < std::ssize(listItemRewards); ++i) {
        listItemRewards[i]->Init(data.ListDataRewrds[i]);
    }
    // Must come before `SetupTimeWaitFreeSpin`, which enables the button again when the flag is
    // down but the wait is over.
    btnFreeSpin->interactable = Save().GetFreeSpin();
    SetupFreeRewards();
    SetupTimeWaitFreeSpin();
    // On a new day the daily count is refilled and the time stamped, so later calls on the same
    // day leave the count alone.
    if (Helper::CheckNewDay(Save().GetTimeLoginSpinVideo())) {
        Save().SetNumberWatchDailyVideo(data.NumberSpinDaily);
        Save().SetTimeLoginSpinVideo(Time::GetNow().ToString());
    }
}

void LuckyWheel::SetupTimeWaitFreeSpin() {
    if (Save().GetFreeSpin()) {
        objClockFreeSpin->SetActive(false);
        txtFreeSpin->SetActive(true);
        return;
    }
    // A time that cannot be read counts as long ago, so the spin is ready.
    const std::optional<DateTime> spunAt = DateTime::Parse(Save().GetTimeLoginSpinFreeWheel());
    // Example: a spin 3600 s ago leaves 25200 - 3600 = 21600 s, so the clock starts at six hours.
    // An unreadable time gives exactly 0 left, which takes the ready branch below.
    const double since = spunAt ? (Time::GetNow() - *spunAt).count() : kFreeSpinWaitSeconds;
    totalTimeReset = static_cast<float>(kFreeSpinWaitSeconds - since);
    if (totalTimeReset <= 0) {
        totalTimeReset = 0;
        objClockFreeSpin->SetActive(false);
        txtFreeSpin->SetActive(true);
        btnFreeSpin->interactable = true;
        return;
    }
    isCoutdown = true;
    ShowClock();
    objClockFreeSpin->SetActive(true);
    txtFreeSpin->SetActive(false);
}

void LuckyWheel::SetupFreeRewards() {
    const std::vector<RewardEndGame>& milestones = Wheel().ListDataReceiveFrees;
    for (int i = 0; i < std::ssize(listItemFreeSpin) && i < std::ssize(milestones); ++i) {
        listItemFreeSpin[i]->Init(milestones[i]);
    }
    // The items are set up before the marker, and both read the same saved spin count.
    PlaceMarker();
}

void LuckyWheel::PlaceMarker() {
    const int spins = Save().GetNumberWatchVideoSpin();
    txtNumberWatchVideo->text = fmt::format("{0}", spins);
    // The cast avoids integer division, which would give 0 until the bar is full. Five spins give
    // 0.25, so a bar 767 wide has its marker at 191.75; beyond 20 spins the marker stays at the
    // end.
    const float done = std::min(static_cast<float>(spins) / kBarSpins, 1.0f);
    rectPointNumberWatchVideoSpin->SetOffset({done * WidthBar, 55});
    imgBarProcessWatchVideo->fillAmount = done;
}

void LuckyWheel::ShowClock() { txtClockFreeSpin->text = FormatClock(totalTimeReset); }

void LuckyWheel::OnFrame() {
    // A running countdown goes on while the screen is hidden.
    if (!isShow && !isCoutdown) return;
    // Frame times add up to a full second before the clock steps. The fraction dropped by the
    // reset to 0 does not build up for long, since `Init` works out the wait from the saved time
    // again.
    _time += Time::GetRealDelta();
    if (_time < 1) return;
    totalTimeReset -= 1;
    if (totalTimeReset <= 0) {
        totalTimeReset = 0;
        isCoutdown = false;
        btnFreeSpin->interactable = true;
        objClockFreeSpin->SetActive(false);
        txtFreeSpin->SetActive(true);
    }
    ShowClock();
    _time = 0;
}

void LuckyWheel::OnClickBtnFreeSpin() {
    SoundManager::GetInstance()->PlaySoundButton();
    // The flag and the time are saved before the wheel turns, so leaving during the spin does not
    // give the free spin back. `Init` later reads this same time to continue the wait.
    Save().SetFreeSpin(false);
    Save().SetTimeLoginSpinFreeWheel(Time::GetNow().ToString());
    StartRotateWheel(true);
    totalTimeReset = kFreeSpinWaitSeconds;
    isCoutdown = true;
    ShowClock();
    objClockFreeSpin->SetActive(true);
    txtFreeSpin->SetActive(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    SoundManager::GetInstance()->PlaySoundSpin();
    btnFreeSpin->interactable = false;
    btnVideoSpin->interactable = false;
    // The result is fixed before the wheel moves, and `slotWheel` carries it to
    // `OnCompleteRotate`. The turn only displays it.
    slotWheel = Wheel().GetIdLuckyWheel();
    // Each of the eight slots spans 45 degrees, and 2160 is six full turns, which do not change
    // where the wheel rests. Slot 3 gives 135 - 2160 = -2025, the same position as 135.
    angleTarget = Vec3(0, 0, 45.0f * static_cast<float>(slotWheel) - 2160);
    // The former tween is ended first, so that two of them do not turn the wheel together.
    spin.Kill();
    spin = Tweens::Rotate(wheel, angleTarget, TIME_ROTATE, Space::Local).SetEase(Ease::InOutCubic);
    spin.OnComplete(this, [this] { OnCompleteRotate(); });
    // Only a video spin uses up the daily count, which stops at 0, while both kinds of spin
    // advance the bar. The bar's items are not granted until `Init` runs after the turn.
    if (!isFree) Save().SetNumberWatchDailyVideo(std::max(0, Save().GetNumberWatchDailyVideo() - 1));
    Save().SetNumberWatchVideoSpin(Save().GetNumberWatchVideoSpin() + 1);
}

void LuckyWheel::OnCompleteRotate() {
    // Only the video button is enabled here; `Init` below decides about the free one from the flag
    // and the wait.
    btnVideoSpin->interactable = true;
    const DataRewardLuckyWheel& slot = Wheel().ListDataRewrds.at(slotWheel);
    if (slot.Type == TypeGift::GOLD) {
        Profile().AddGold(slot.Amount, "lucky_wheel");
        SoundManager::GetInstance()->PlaySoundReward();
    } else if (const std::optional<TypeEquipment> item = ToEquipment(slot.Type)) {
        if (Save().GetUnlockSkin(*item, slot.IdType)) {
            Profile().AddGold(slot.NumberCoinReplace, "lucky_wheel");
            SoundManager::GetInstance()->PlaySoundReward();
        } else {
            OpenGiftPopup(*item, slot.IdType, slot.NumberCoinReplace);
        }
    }
    // Must follow the payment: an item just won is now owned, so its slot changes to gold.
    Init();
}

void LuckyWheel::OnClickBtnVideoSpin() {
    constexpr float kWaitingTimeout = 15;
    SoundManager::GetInstance()->PlaySoundButton();
    // The waiting screen gets a 15 s limit of its own, but `WatchVideo` hides it sooner, after its
    // two-second pause.
    WaitingCanvas::GetInstance()->Show("", {}, kWaitingTimeout);
    Run(WatchVideo());
}

// No advert is ever asked for, so the answer is always that there is none.
Sequence LuckyWheel::WatchVideo() {
    constexpr float kAnswerSeconds = 2;
    const RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    co_await Seconds(kAnswerSeconds);
    if (status != RewardAdStatus::NoVideoNoInterstitialReward) co_return;
    WaitingCanvas::GetInstance()->Hide();
    PopupDialogCanvas::GetInstance()->Show("No Video!");
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
}

void LuckyWheel::OnRewardVideo(int x) {
    if (x > 0 || isShow) StartRotateWheel(false);
}

// Slot 2 gives -90 - 1800 = -1890, which is five full turns and a quarter.
Vec3 LuckyWheel::CalculateAngle(int indexPrize) { return {0, 0, -45.0f * static_cast<float>(indexPrize) - 1800}; }

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    SoundManager::GetInstance()->PlaySoundButton();
}

}  // namespace fennick
