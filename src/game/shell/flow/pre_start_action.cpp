/*
 * Covers the time just before play, at the start of a level and after a revival. A normal entry
 * sets the roles, starts the level and winds up a two-second countdown, which the updates run down
 * before they ask for `IN_GAME`. Reviving shares that update but has its own entry, so it neither
 * configures nor starts the level again.
 */
#include "game/shell/flow/pre_start_action.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/quests/side_quest_manager.h"

namespace fennick {

void PreStartAction::OnEnter() {
    constexpr float kTimeCountDown = 2;
    // When the role wheel was shown first, both calls have already been made once for this level,
    // so they must bear repeating.
    Level().ConfigRole();
    Level().StartLevel();
    Input::SetPointerConfined(true);

    Character& player = Player();
    player.SetPerspective(Perspective::ThirdPerson);
    player.rBody->SetVelocity(kZero);
    // Set before the flight begins, because `OnUpdate` keeps the player in third person only while
    // this is true.
    Rig().isTweening = true;
    Rig().SetTargetFollow(player);
    Rig().RunAnimationWhenPlay();

    SoundManager::GetInstance()->PlayFxSound(SoundManager::GameSound::BGM);
    Screens().CanvasController->SetActive(true);
    Screens().UICoin->SetActive(false);

    SetupCharacters(GetLiveCharacters());
    timeCountDownLeft = kTimeCountDown;
    player.SetCanMove(true);
    player.SetCanDie(false);
}

void PreStartAction::SetupCharacters(const std::vector<Ref<Character>>& characters) {
    for (const Ref<Character>& character : characters) {
        character->SetCanMove(true);
        character->SetCanDie(false);
        character->skinChanger->SetRenderersLayer(character->skinChanger->GetLayer());
    }
}

void PreStartAction::OnUpdate() {
    timeCountDownLeft -= Time::GetDelta();
    // A remainder of exactly 0 lasts one more tick. The code below still runs in the tick that
    // asks for the change.
    if (timeCountDownLeft < 0) gameManager.GameStateController->ChangeState(GameState::IN_GAME);

    Character& player = Player();
    // The second test makes the change to first person happen once, not on each tick after the
    // flight.
    if (!Rig().isTweening && player.perspectiveCamera->perspective == Perspective::ThirdPerson) {
        player.SetPerspective(Perspective::FirstPerson);
    }
    for (const Ref<Character>& character : GetLiveCharacters()) {
        // The player is ticked separately below, and would act twice if it were let through here.
        if (character && character != &player && EnumUti::IsHuman(character->role)) character->DoRoleAction();
    }
    UpdateCollectibles();
    player.DoRoleAction();
}

void ReviveAction::OnEnter() {
    SoundManager::GetInstance()->PlayFxSound(SoundManager::GameSound::BGM);
    // The end of the round hid all of the controls, the joystick among them.
    Screens().CanvasController->SetActive(true);
    Screens().PlayerControllerCanvas->SetActive(true);
    Player().Revive();
    Level().Revive();
    // No flight is started here, so the first update may go straight to first person.
    Rig().isTweening = false;
    Rig().SetFollow(true);
    Player().SetCanMove(true);
    Player().SetCanDie(false);
    SideQuestManager::Instance->Show();
}

void ReviveAction::OnExit() {
    // The level may have no player by now, so this asks the level instead of relying on
    // `Player()`.
    if (const Ref<Character> player = Level().player) player->SetCanDie(true);
}

}  // namespace fennick
