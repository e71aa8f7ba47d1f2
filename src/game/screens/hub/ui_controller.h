#pragma once

#include <string>

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

class Button;
class Character;
class ParticleEffect;
class PlayerHUD;
class PopupChooseRole;
class PopupRewardEndGame;
class ReloadGun;
class RoleSelectionScene;
class Text;
class UILevelInfo;
class UiLose;
class UiMainLobby;
class UIPauseGame;
class UiShowRole;
class PopupBooster;
class PopupChangeRole;
class ShopCharacter;
class UIBoosterIngame;
class UiShopEvent;
class UISkillShop;
class UiTop;
class UiLeaderBoardIngame;
class UiWin;
class PopupChestKey;
class PopupShowRewards;
class LuckyWheel;
class UIDailyReward;
struct RewardEndGame;
enum class TypeDialogReward;

/// The chase scene's screens, and the banner that calls out over them.
class UiController : public Component {
public:
    static void Describe(Schema<UiController>& schema);

    Ref<fennick::UiMainLobby> UiMainLobby;
    Ref<fennick::UiLose> UiLose;
    Ref<fennick::UiWin> UiWin;
    Ref<fennick::UiShowRole> UiShowRole;
    /// Filled by whoever has a ranking to show.
    Ref<UiLeaderBoardIngame> UiLeaderboard;
    Ref<fennick::UISkillShop> UISkillShop;
    Ref<ShopCharacter> ShopCharater;
    Ref<fennick::UIBoosterIngame> UIBoosterIngame;
    Ref<fennick::PopupBooster> PopupBooster;
    Ref<fennick::PopupChangeRole> PopupChangeRole;
    Ref<UiShopEvent> ShopEvent;
    Ref<fennick::UiTop> UiTop;
    Ref<UILevelInfo> LevelInfoDisplay;
    Ref<fennick::PopupChooseRole> PopupChooseRole;
    Ref<fennick::PopupRewardEndGame> PopupRewardEndGame;
    Ref<fennick::UIDailyReward> UIDailyReward;
    Ref<LuckyWheel> LuckeyWheel;
    Ref<fennick::PopupChestKey> PopupChestKey;
    /// The reward track; no flow of the round opens it.
    Ref<fennick::PopupShowRewards> PopupShowRewards;
    Ref<SceneObject> PopupNotiNoInternet;
    Ref<Button> PauseButton;
    Ref<fennick::UIPauseGame> UIPauseGame;
    Ref<fennick::PlayerHUD> PlayerHUD;
    Ref<ReloadGun> ReloadGunMinigame;
    Ref<Text> Adlib;
    Ref<RoleSelectionScene> RoleSelectScene;
    /// All of the touch controls, which a pause hides.
    Ref<SceneObject> CanvasController;
    /// Those of them that are for play only.
    Ref<SceneObject> PlayerControllerCanvas;
    Ref<SceneObject> ObjTutorial;
    Ref<SceneObject> UICoin;
    Ref<ParticleEffect> FXBoosterSpeed;

    // The screens set themselves up, the menu scene's mask covers a load, and the hints show their own hand.
    void Init() {}
    void OpenLoading(bool /*isLoading*/) {}
    void ActiveTutHand(bool /*isActive*/) {}

    void OpenUiLose();
    void OpenUiWin(int gold);
    void OpenUiShowRole();
    /// Does nothing while the popup is showing another reward.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenUIDailyReward();
    void OpenLuckyWheel();
    void OpenPopupChestKey(const RewardEndGame& reward);
    void OpenUISkillShop();
    void OpenShopCharacter();
    void OpenUIBoosterIngame();
    void OpenPopupBooster();
    /// Nothing offers it yet.
    void OpenPopupChangeRole();
    void OpenShopEvent();
    void ShowPlayerHUD();
    /// Only during play.
    void OpenReloadGunMinigame();
    void ActivePopupNotiNoInternet(bool isActive);
    void ActiveTutorial(bool isActive);
    void ShowFXBoosterSpeed();
    void HideFXBoosterSpeed();

    /// Shows the banner until `StopAdlib`, in the colour that it last had.
    void PlayAdlib(const std::string& content);
    void StopAdlib();
    // These replace a banner that is showing.
    void PlayKillBonusAdlib();
    void PlayDieBonusAdlib();
    // These never do.
    void PlayWatchOutAdlib(const Ref<Character>& attacker);
    void PlayNotValidElevAdlib();
    void PlayWarningAdlib(const std::string& text);

private:
    void OnFirstFrame() override;
    void OnKill(const Ref<Character>& killer, const Ref<Character>& victim);
    bool IsAdlibShowing() const;
    void FlashAdlib(const std::string& content, Color color, float realSeconds);
};

}  // namespace fennick
