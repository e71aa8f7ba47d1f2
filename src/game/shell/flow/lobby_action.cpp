/*
 * Prepares the lobby on each entry: it draws a camera pose from the level, sends the camera there,
 * places the role selection scene to match and goes through the gifts that may be due.
 * `lobbyCamIndex` carries over between entries so that the views vary, while the daily offer is
 * remembered for the whole run.
 */
#include "game/shell/flow/lobby_action.h"

#include "base/per_run.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/shop/data_rewards.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/role_selection_scene.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/rewards/daily_reward_data.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {
namespace {

/// The seven-day reward offers itself once a run.
PerRun<bool> hasOfferedDailyReward;

}  // namespace

void LobbyAction::OnEnter() {
    constexpr int kSkinGiftDisplayLevel = 6;
    constexpr int kGiftSkin = 2;
    SoundManager::GetInstance()->PlayFxSound(SoundManager::GameSound::Lobby);

    const Ref<SceneObject> pose = DrawCameraPose();
    // Only the lobby waits for the camera; what is offered over it opens while the camera flies.
    Rig().SetupCameraInLobby(pose, {this, [this] { Screens().UiMainLobby->ActiveMainLobby(); }});
    // The pose's first child marks where the role selection scene stands, so a pose needs at least
    // one child.
    const SceneObject& stage = pose->GetChild(0);
    Screens().RoleSelectScene->Object().SetPose(stage.GetPosition(), stage.GetRotation());

    Screens().StopAdlib();
    Screens().UICoin->SetActive(true);
    OfferKeyChests();
    // An exact match: the skin is equipped on each lobby entry at display level 6, but not at 5 or
    // 7.
    if (gameManager.dataLevel->displayLevel == kSkinGiftDisplayLevel) {
        PlayerDataManager::Instance->SetIdEquipSkin(TypeEquipment::SKIN, kGiftSkin);
    }
    OfferDailyReward();
}

void LobbyAction::OfferKeyChests() {
    constexpr int kKeysForChests = 3;
    PlayerDataManager& save = *PlayerDataManager::Instance;
    const std::vector<RewardEndGame>& track = save.dataRewardEndGame->Datas;
    // With an empty track `last` would be -1, and the clamp would get its bounds the wrong way
    // round.
    if (save.GetKey() >= kKeysForChests && !track.empty()) {
        const int last = static_cast<int>(track.size()) - 1;
        // A stored index past the end opens the last entry: with 5 entries, index 7 gives entry 4.
        Screens().OpenPopupChestKey(track[std::clamp(save.GetCurrentIndexRewardEndGame(), 0, last)]);
    }
}

void LobbyAction::OfferDailyReward() {
    constexpr int kFirstLevelWithDailyReward = 2;
    const bool isDue = !Tarvik::PlayerDataManager::IsReceivedDailyReward() &&
                       gameManager.dataLevel->displayLevel >= kFirstLevelWithDailyReward;
    // The flag is only set when the offer is due, so a visit at display level 1 does not use it
    // up. `exchange` returns the old value: false opens the offer, true on a later visit does not.
    if (isDue && !std::exchange(*hasOfferedDailyReward, true)) Screens().OpenUIDailyReward();
}

void LobbyAction::OnExit() { SoundManager::GetInstance()->StopSound(SoundManager::GameSound::Lobby); }

Ref<SceneObject> LobbyAction::DrawCameraPose() {
    constexpr int kDisplayLevelWithFewerPoses = 4;
    constexpr int kPosesLeftOut = 2;
    const std::vector<Ref<SceneObject>>& poses = Level().mapCameras;
    const int count = static_cast<int>(poses.size());

    // The list may have been filled for a level with more poses.
    std::erase_if(lobbyCamIndex, [&](int index) { return index >= count; });
    const bool fewer = gameManager.dataLevel->displayLevel == kDisplayLevelWithFewerPoses;
    // At display level 4 the deal is asked for two poses fewer, but for no less than one: 6 poses
    // give 4, and 2 give 1 instead of 0.
    return poses.at(ListUlti::DealIndex(lobbyCamIndex, fewer ? std::max(count - kPosesLeftOut, 1) : count));
}

}  // namespace fennick
