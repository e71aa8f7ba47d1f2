/*
 * Runs the end of a round from the result stored in the level. Entering the state clears the
 * controls and play displays, plays the reactions for a win, and starts short sequences on the
 * game manager that open the result screen. Updates afterwards keep collectibles going and, after
 * a loss, the live characters too. The level's result has to be set before the state is entered.
 */
#include "game/shell/flow/endgame_action.h"

#include "engine/input/joystick.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/reload_gun.h"
#include "game/screens/hud/ui_level_info.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/world/collectibles/collector.h"
#include "game/world/quests/side_quest_manager.h"

namespace fennick {
namespace {

constexpr int kWinGold = 100;
constexpr int kVibrationMilliseconds = 180;
constexpr float kScreenDelaySeconds = 0.5f;

}  // namespace

void EndgameAction::OnEnter() {
    // The controls are hidden first, and the joystick is then reset so that a held direction does
    // not linger.
    Screens().CanvasController->SetActive(false);
    if (const Ref<Joystick> joystick = Joystick::GetInstance()) joystick->Reset();
    SoundManager::GetInstance()->StopFootStep();
    Screens().ReloadGunMinigame->Show(false, true);
    Screens().LevelInfoDisplay->Show(false);
    PlayerDataManager::Instance->ClearListIdSkin();

    // The player's renderers are all turned on, as the third-person view shows the body.
    Player().SetPerspective(Perspective::ThirdPerson);
    Player().skinChanger->ShowAllRenderers(true);
    gameManager.Run(DelayHideQuest());
    // This walks the level's own list, not the live one, so the dead have their collectors reset
    // too.
    for (const Ref<Character>& character : Level().characters) {
        if (character) character->collector->Reset();
    }

    const LevelResult result = Level().Result;
    if (result == LevelResult::Win) Celebrate();
    // Only a win brings gold: 100, against 0 for the other results. An undecided result opens no
    // screen and plays no sound, but the vibration is still requested.
    ProcessWinLose(result == LevelResult::Win ? kWinGold : 0);
    VibrateIfAllowed(kVibrationMilliseconds);
    if (result != LevelResult::NotDecided) SoundManager::GetInstance()->PlayFxSound(result);
}

// Sides are taken relative to the player: allies play the victory and the others the defeat.
// Killing and moving are then switched off for both, so the scene stays still behind the win
// screen. After a loss this is not called.
void EndgameAction::Celebrate() {
    for (const Ref<Character>& character : GetLiveCharacters()) {
        if (Level().rulesController->IsAlly(character, Player())) {
            character->Victory();
        } else {
            character->Lose();
        }
        character->SetCanKill(false);
        character->SetCanMove(false);
    }
}

void EndgameAction::ProcessWinLose(int gold) {
    const int displayLevel = gameManager.dataLevel->displayLevel;
    if (Level().Result == LevelResult::Lose) {
        gameManager.Run(DelayOpenUiLose());
        Analytics::LogEndGameLose(displayLevel);
    } else if (Level().Result == LevelResult::Win) {
        // The screen opens half a second later, while the log entry and the effect at the player
        // come at once.
        gameManager.Run(DelayOpenUiWin(gold));
        Analytics::LogEndGameWin(displayLevel);
        gameManager.SpawnEffWin(Player().Object());
    }
}

void EndgameAction::OnUpdate() {
    if (Level().Result == LevelResult::Lose) {
        for (const Ref<Character>& character : GetLiveCharacters()) {
            // The list is a copy, so a character may be destroyed by an earlier one's action in
            // this same loop; its Ref is then empty.
            if (character) character->DoRoleAction();
        }
    }
    UpdateCollectibles();
}

void EndgameAction::OnExit() { Rig().SetFollow(false); }

Sequence EndgameAction::DelayHideQuest() {
    co_await Seconds(kScreenDelaySeconds);
    if (SideQuestManager::Instance) SideQuestManager::Instance->Hide();
}

// The gold is taken by value, because the coroutine outlives the call that starts it.
Sequence EndgameAction::DelayOpenUiWin(int gold) {
    co_await Seconds(kScreenDelaySeconds);
    Screens().OpenUiWin(gold);
}

Sequence EndgameAction::DelayOpenUiLose() {
    co_await Seconds(kScreenDelaySeconds);
    Screens().OpenUiLose();
}

}  // namespace fennick
