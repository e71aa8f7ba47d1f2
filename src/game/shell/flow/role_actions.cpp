/*
 * Leads from the choice of a role to the countdown. One state just opens the popup; the other sets
 * the roles and flies the camera to the wheel, and after two seconds hides the wheel, starts the
 * level and schedules the change to `PRE_START_GAME`.
 */
#include "game/shell/flow/role_actions.h"

#include "engine/tween/tweens.h"
#include "game/characters/camera/camera_controller.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/popup_choose_role.h"
#include "game/screens/lobby/role_selection_scene.h"
#include "game/screens/lobby/ui_show_role.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

void ChooseRoleAction::OnEnter() { Screens().PopupChooseRole->Show(true, true); }

void ShowRoleAction::OnEnter() {
    constexpr float kCameraFlightSeconds = 1;
    time = 0;
    Level().ConfigRole();
    const RoleSelectionScene& wheel = *Screens().RoleSelectScene;
    wheel.SetActive(true);
    Tweens::Move(Rig().Object(), wheel.Vcam->GetPosition(), kCameraFlightSeconds);
    Tweens::Rotate(Rig().Object(), wheel.Vcam->GetRotation(), kCameraFlightSeconds);
}

void ShowRoleAction::OnUpdate() {
    constexpr float kTimeShowRole = 2;
    constexpr float kCountdownDelayRealSeconds = 0.1f;
    time += Time::GetDelta();
    if (time <= kTimeShowRole) return;
    // Updates can still arrive during the 0.1 second delay. Counting from 0 again keeps them under
    // the limit, so the level start and the change are not triggered twice.
    time = 0;
    Screens().RoleSelectScene->SetActive(false);
    Level().StartLevel();
    Tweens::DelayedCall(this, kCountdownDelayRealSeconds,
                        [this] { gameManager.GameStateController->ChangeState(GameState::PRE_START_GAME); });
}

void ShowRoleAction::OnExit() { Screens().UiShowRole->OnBackPressed(); }

}  // namespace fennick
