/*
 * Binds the home button to leaving the level: the handler closes this screen, calls ShowInter if
 * there is an InterIngame, and then quits the level whether or not there was one.
 */
#include "game/screens/hud/ui_pause_game.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/screens/popups/inter_ingame.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

CONTENT_TYPE(UIPauseGame);

void UIPauseGame::Describe(Schema<UIPauseGame>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("ResumeBtn", &UIPauseGame::ResumeBtn);
    schema.Required("HomeBtn", &UIPauseGame::HomeBtn);
}

void UIPauseGame::OnFirstFrame() { HomeBtn->onClick.Add(this, &UIPauseGame::OnClickHomeBtn); }

void UIPauseGame::OnClickHomeBtn() {
    OnBackPressed();
    if (InterIngame::Instance) InterIngame::Instance->ShowInter("end_game_lose");
    GameManager::Instance->QuitLevel();
}

}  // namespace fennick
