/*
 * Gives the rest of the game one place to open the chase scene's screens and to call out short
 * messages. Opening is a thin layer: a method shows its screen and, where the screen needs data,
 * calls its Init as well. The messages share a single text, Adlib, whose active flag doubles as
 * the record of whether a banner is up. Kill and targeting events reach the banner through the
 * handlers added on the first frame. Kill and death lines take the banner over, while warnings
 * give way to one that is showing.
 */
#include "game/screens/hub/ui_controller.h"

#include "base/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/boosters/ui_booster_ingame.h"
#include "game/screens/hud/player_hud.h"
#include "game/screens/hud/reload_gun.h"
#include "game/screens/hud/ui_leaderboard.h"
#include "game/screens/hud/ui_level_info.h"
#include "game/screens/hud/ui_pause_game.h"
#include "game/screens/lobby/popup_choose_role.h"
#include "game/screens/lobby/role_selection_scene.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/lobby/ui_show_role.h"
#include "game/screens/lobby/ui_top.h"
#include "game/screens/popups/popup_change_role.h"
#include "game/screens/results/ui_lose.h"
#include "game/screens/results/ui_win.h"
#include "game/screens/rewards/lucky_wheel.h"
#include "game/screens/rewards/popup_chest_key.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/screens/rewards/popup_show_rewards.h"
#include "game/screens/rewards/ui_daily_reward.h"
#include "game/screens/shops/shop_character.h"
#include "game/screens/shops/ui_shop_event.h"
#include "game/screens/shops/ui_skill_shop.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

// Red for deaths and warnings, green for the player's own kills.
constexpr Color kBadNews{1, 0, 0, 1};
constexpr Color kGoodNews{0, 1, 0, 1};

// The sound manager's voices are in the same order.
constexpr std::array kKillAdlibs{"Fantastic!!!", "Divine!!!",    "Oh Yeah!!!",
                                 "Perfect!!!",   "Good Shot!!!", "Nice Shot!!!"};
// An entry's position is also the number of its voice, so adding, removing or moving a line here
// means the same change to the voices.
constexpr std::array kDieAdlibs{"Try harder!!!", "Uh Oh!!!", "Next time!!!"};

}  // namespace

CONTENT_TYPE(UiController);

// Parts named with Required must be set by the scene; those named with Field may be left empty,
// and the methods that use them do not test for that. Operations can be reached by the name given
// here, so renaming one breaks whatever refers to it.
void UiController::Describe(Schema<UiController>& schema) {
    schema.Required("UiMainLobby", &UiController::UiMainLobby);
    schema.Required("UiLose", &UiController::UiLose);
    schema.Required("UiWin", &UiController::UiWin);
    schema.Required("UiShowRole", &UiController::UiShowRole);
    schema.Required("UISkillShop", &UiController::UISkillShop);
    schema.Required("ShopCharater", &UiController::ShopCharater);
    schema.Required("UIBoosterIngame", &UiController::UIBoosterIngame);
    schema.Required("PopupBooster", &UiController::PopupBooster);
    schema.Required("PopupChangeRole", &UiController::PopupChangeRole);
    schema.Required("ShopEvent", &UiController::ShopEvent);
    schema.Operation("OpenShopEvent", &UiController::OpenShopEvent);
    schema.Required("UiTop", &UiController::UiTop);
    schema.Required("LevelInfoDisplay", &UiController::LevelInfoDisplay);
    schema.Required("PopupChooseRole", &UiController::PopupChooseRole);
    schema.Required("PopupNotiNoInternet", &UiController::PopupNotiNoInternet);
    schema.Required("PauseButton", &UiController::PauseButton);
    schema.Required("UIPauseGame", &UiController::UIPauseGame);
    schema.Required("PlayerHUD", &UiController::PlayerHUD);
    schema.Required("ReloadGunMinigame", &UiController::ReloadGunMinigame);
    schema.Required("Adlib", &UiController::Adlib);
    schema.Required("RoleSelectScene", &UiController::RoleSelectScene);
    schema.Required("CanvasController", &UiController::CanvasController);
    schema.Required("PlayerControllerCanvas", &UiController::PlayerControllerCanvas);
    schema.Required("UICoin", &UiController::UICoin);
    schema.Required("FXBoosterSpeed", &UiController::FXBoosterSpeed);
    schema.Field("ObjTutorial", &UiController::ObjTutorial);
    schema.Field("UiLeaderboard", &UiController::UiLeaderboard);
    schema.Field("PopupRewardEndGame", &UiController::PopupRewardEndGame);
    schema.Field("UIDailyReward", &UiController::UIDailyReward);
    schema.Operation("OpenUIDailyReward", &UiController::OpenUIDailyReward);
    schema.Field("LuckeyWheel", &UiController::LuckeyWheel);
    schema.Operation("OpenLuckyWheel", &UiController::OpenLuckyWheel);
    schema.Field("PopupChestKey", &UiController::PopupChestKey);
    schema.Field("PopupShowRewards", &UiController::PopupShowRewards);
    schema.Operation("OpenUiShowRole", &UiController::OpenUiShowRole);
    schema.Operation("ShowPlayerHUD", &UiController::ShowPlayerHUD);
    schema.Operation("OpenReloadGunMinigame", &UiController::OpenReloadGunMinigame);
    schema.Operation("ActiveTutorial", &UiController::ActiveTutorial);
}

void UiController::OnFirstFrame() {
    EventBroker::GetInstance()->OnPlayerBeingTargeted.Add(this, &UiController::PlayWatchOutAdlib);
    // Stops the speed effect when play ends, so that it does not run on behind the screens that
    // follow.
    EventBroker::GetInstance()->OnExitIngameState.Add(this, &UiController::HideFXBoosterSpeed);
    Character::OnKill.Add(this, &UiController::OnKill);
}

void UiController::OpenUiLose() { UiLose->Show(true); }

void UiController::OpenUiWin(int gold) {
    // The win screen is shown first and given its gold after, the reverse of the shops and the
    // daily reward.
    UiWin->Show(true);
    UiWin->Init(gold);
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    // A second reward is dropped, not queued: it must not replace the one the player is looking
    // at.
    if (PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true);
    PopupRewardEndGame->Init(reward, type);
}

void UiController::OpenUIDailyReward() {
    // Init comes before Show, so the screen is set up by the time it appears.
    UIDailyReward->Init();
    UIDailyReward->Show(true);
}

// LuckeyWheel is optional in the schema, so this is for scenes that fill it.
void UiController::OpenLuckyWheel() { LuckeyWheel->Show(true); }

void UiController::OpenPopupChestKey(const RewardEndGame& reward) {
    PopupChestKey->Show(true);
    // Unlike OpenPopupReward, this has no test for a popup already up: a second call passes the
    // new reward to the same popup.
    PopupChestKey->Init(reward);
}

void UiController::OpenUiShowRole() { UiShowRole->Show(true); }

void UiController::OpenUISkillShop() {
    UISkillShop->Init();
    UISkillShop->Show(true);
}

void UiController::OpenShopCharacter() { ShopCharater->Show(true); }
void UiController::OpenUIBoosterIngame() { UIBoosterIngame->Show(true); }
void UiController::OpenPopupBooster() { PopupBooster->Show(true); }
void UiController::OpenPopupChangeRole() { PopupChangeRole->Show(true); }

void UiController::OpenShopEvent() {
    // Runs at each opening, so the shop is set up anew every time and not just once per scene.
    ShopEvent->Init();
    ShopEvent->Show(true);
}

void UiController::ShowPlayerHUD() {
    PlayerHUD->Init();
    PlayerHUD->Show(true);
}

void UiController::OpenReloadGunMinigame() {
    // A request that arrives after the round has left play is ignored, and the minigame is neither
    // shown nor started.
    if (GameManager::Instance->GetCurrentGameState() != GameState::IN_GAME) return;
    ReloadGunMinigame->Show(true);
    ReloadGunMinigame->Init();
}

void UiController::ActivePopupNotiNoInternet(bool isActive) { PopupNotiNoInternet->SetActive(isActive); }

// ObjTutorial is optional, so only a scene that has one should call this.
void UiController::ActiveTutorial(bool isActive) { ObjTutorial->SetActive(isActive); }

void UiController::ShowFXBoosterSpeed() { FXBoosterSpeed->Play(); }

void UiController::HideFXBoosterSpeed() { FXBoosterSpeed->Stop(); }

void UiController::PlayAdlib(const std::string& content) {
    Adlib->text = content;
    // The size is drawn again for each message, between 60 and 80, so that repeated lines do not
    // look alike.
    Adlib->fontSize = static_cast<float>(Random::Range(60, 80));
    Adlib->SetActive(true);
}

void UiController::StopAdlib() { Adlib->SetActive(false); }

// Reads the flag that PlayAdlib sets and StopAdlib clears; no separate state has to be kept in
// step with it.
bool UiController::IsAdlibShowing() const { return Adlib->Object().IsActiveSelf(); }

void UiController::FlashAdlib(const std::string& content, Color color, float realSeconds) {
    // PlayAdlib leaves the colour alone, so it is set here, before the text can appear in the last
    // message's colour.
    Adlib->color = color;
    PlayAdlib(content);
    Tweens::DelayedCall(this, realSeconds, [this] { StopAdlib(); });
}

void UiController::OnKill(const Ref<Character>& killer, const Ref<Character>& victim) {
    // Either side may be missing, so both are tested before use. The killer is asked first, and
    // one kill raises at most one banner. Kills among other characters raise none.
    if (killer && killer->IsPlayer()) {
        PlayKillBonusAdlib();
    } else if (victim && victim->IsPlayer()) {
        PlayDieBonusAdlib();
    }
}

void UiController::PlayKillBonusAdlib() {
    // One draw picks both the words and the voice: index 4 shows "Good Shot!!!" and plays kill
    // voice 4. Drawing by the array's size keeps the index in range when lines are added.
    const int index = Random::Index(kKillAdlibs.size());
    FlashAdlib(kKillAdlibs[index], kGoodNews, 1.5f);
    SoundManager::GetInstance()->PlayKillAdlibSound(index);
}

void UiController::PlayDieBonusAdlib() {
    const int index = Random::Index(kDieAdlibs.size());
    // Red, and half a second longer than the kill banner's 1.5 seconds.
    FlashAdlib(kDieAdlibs[index], kBadNews, 2);
    SoundManager::GetInstance()->PlayDieAdlibSound(index);
}

void UiController::PlayWatchOutAdlib(const Ref<Character>& attacker) {
    // A draw below 0.5 skips the warning, so being targeted does not call out every time. A banner
    // that is already up also wins over it.
    if (Random::Value() < 0.5f || IsAdlibShowing()) return;
    const int anyVoice = Random::Range(0, 2);
    FlashAdlib("Hey!!!", kBadNews, 2);
    const bool hasOwnVoice = EnumUti::IsAdult(attacker->role);
    // For an adult, the role's own number is the alert voice, so the order of Role and that of the
    // alert voices must agree. Any other attacker gets the random voice drawn above. The
    // attacker's role is read without a test, so callers must pass a character.
    SoundManager::GetInstance()->PlayAlertAdlibSound(hasOwnVoice ? static_cast<int>(attacker->role) : anyVoice);
}

void UiController::PlayNotValidElevAdlib() {
    // A call while a banner is up is dropped, not saved for later, so repeated tries at the wrong
    // elevator do not restart the message.
    if (!IsAdlibShowing()) FlashAdlib("Not this elevator!", kBadNews, 3);
}

void UiController::PlayWarningAdlib(const std::string& text) {
    // Callers supply the words but not the look: the text is red and its StopAdlib is set for 1.25
    // seconds later.
    if (!IsAdlibShowing()) FlashAdlib(text, kBadNews, 1.25f);
}

}  // namespace fennick
