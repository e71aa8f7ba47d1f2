/*
 * Drives play itself. Entering shows the HUD, makes the characters catchable and hooks up the
 * pause buttons; each update then ticks the characters, the collectibles and weapon switching for
 * as long as `IsPause` is false. Leaving takes the hooks and the HUD down again, so the next entry
 * starts clean.
 */
#include "game/shell/flow/ingame_action.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/input_manager.h"
#include "game/screens/boosters/ui_booster_ingame.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_level_info.h"
#include "game/screens/hud/ui_pause_game.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/world_api.h"

namespace fennick {

void IngameAction::OnEnter() {
    constexpr float kImmortalSeconds = 5;
    UiController& screens = Screens();
    screens.PlayerControllerCanvas->SetActive(true);
    screens.LevelInfoDisplay->Show(true);
    Input::SetPointerVisible(false);

    for (const Ref<Character>& character : GetLiveCharacters()) {
        // Outsiders keep whatever catchability and barrier they had before play began.
        if (character->IsOutsider()) continue;
        character->SetCanDie(true);
        character->protectionBarrier->SetActive(false);
    }
    gameManager.LoadBannerAds();

    // A pause left over from an earlier round would otherwise make `OnUpdate` return at once.
    gameManager.IsPause = false;
    screens.UIPauseGame->ResumeBtn->onClick.Add(this, &IngameAction::ResumeGame);
    screens.PauseButton->onClick.Add(this, &IngameAction::PauseGame);
    screens.PauseButton->SetActive(true);

    constexpr int kFirstLevelWithBoosterOffer = 3;
    // Goes by the display level: 3 and up get the offer, 2 does not.
    if (gameManager.dataLevel->displayLevel >= kFirstLevelWithBoosterOffer) screens.OpenUIBoosterIngame();

    Rig().TargetHeight = 0;
    Player().GetImmortal(kImmortalSeconds);
    EventBroker::GetInstance()->EmitEnterIngameState();
}

void IngameAction::OnUpdate() {
    if (gameManager.IsPause) return;
    for (const Ref<Character>& character : GetLiveCharacters()) {
        // An entry may be empty by the time the loop reaches it, so each is tested right before
        // its tick.
        if (character) character->DoRoleAction();
    }
    UpdateCollectibles();
    if (InputManager::GetSwitchWeaponInput()) Player().characterWeaponManager->SwitchWeapon();
}

// After a quit this runs when the next level registers, so it cannot count on a player.
void IngameAction::OnExit() {
    constexpr float kCameraOffset = 5.5f;
    UiController& screens = Screens();
    Input::SetPointerVisible(true);
    screens.UIBoosterIngame->Show(false);
    screens.PauseButton->SetActive(false);
    // Left in place, this handler would join the one that the next `OnEnter` adds, and one click
    // would pause twice.
    screens.PauseButton->onClick.Remove(this, &IngameAction::PauseGame);
    screens.UIPauseGame->ResumeBtn->onClick.Remove(this, &IngameAction::ResumeGame);

    SoundManager::GetInstance()->StopSound(SoundManager::GameSound::BGM);
    screens.StopAdlib();
    screens.PlayerControllerCanvas->SetActive(false);
    Rig().TargetHeight = 0;
    Rig().cameraOffset = kCameraOffset;
    Level().worldAPI->HideAllSafeZone();
    EventBroker::GetInstance()->EmitExitIngameState();
}

void IngameAction::PauseGame() {
    // `GameManager::Pause` does not touch this flag, and the flag is what halts `OnUpdate`, so
    // both are needed.
    gameManager.IsPause = true;
    gameManager.Pause();
    Screens().UIPauseGame->Show(true, true);
}

void IngameAction::ResumeGame() {
    gameManager.IsPause = false;
    gameManager.Resume();
    Screens().UIPauseGame->Show(false, true);
}

}  // namespace fennick
