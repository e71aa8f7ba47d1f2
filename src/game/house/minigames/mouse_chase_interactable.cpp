/*
 * Runs a chase against the clock in which catching every mouse wins and running out of time loses.
 * The mice get their zone and interval once, on the first frame, and are activated anew for each
 * game. They report catches through OnCaught, and both outcomes go through EndGame. The record is
 * the time left at a win, so a higher one is better.
 */
#include "game/house/minigames/mouse_chase_interactable.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/minigames/mouse_unit_interactable.h"
#include "game/house/minigames/move_zone.h"
#include "game/house/minigames/pet_minigame_ui.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/screens/ui_brain.h"
#include "platform/preferences.h"

namespace fennick {

CONTENT_TYPE(MouseChaseInteractable);

void MouseChaseInteractable::Describe(Schema<MouseChaseInteractable>& schema) {
    schema.Extends<MinigameInteractable>();
    schema.Required("mouse", &MouseChaseInteractable::mouse);
    schema.Required("timeDisplay", &MouseChaseInteractable::timeDisplay);
    schema.Required("highscoreText", &MouseChaseInteractable::highscoreText);
    schema.Field("timeLimit", &MouseChaseInteractable::timeLimit);
    schema.Required("moveZone", &MouseChaseInteractable::moveZone);
    schema.Field("moveInterval", &MouseChaseInteractable::moveInterval);
}

float MouseChaseInteractable::GetHighscore() { return Preferences::GetFloat(kHighscoreKey, 0); }

void MouseChaseInteractable::OnFirstFrame() {
    MinigameInteractable::OnFirstFrame();
    for (const Ref<MouseUnitInteractable>& unit : mouse) {
        unit->SetUp(moveZone, moveInterval);
        unit->OnCaught.Add(this, &MouseChaseInteractable::OnRatCaught);
    }
    highscoreText->SetActive(true);
    // Between games the clock's text shows the record, and highscoreText is visible only then.
    timeDisplay->text = FormatMinigameTime(GetHighscore());
}

void MouseChaseInteractable::StartGame() {
    MinigameInteractable::StartGame();
    highscoreText->SetActive(false);
    caughtAmount = 0;
    remainTime = timeLimit;
    for (const Ref<MouseUnitInteractable>& unit : mouse) unit->Activate();
    // The pet stays free to walk about, so the panel's end button is how a player gives up.
    PetMinigameUI& panel = *FennickLevelManager::Instance->petMinigameUI;
    panel.ShowTime(true);
    panel.ShowEndButton(true);
}

void MouseChaseInteractable::OnFrame() {
    // Also covers the time before the first game, when nothing has set the clock yet.
    if (remainTime <= 0) return;
    const std::string shown = FormatMinigameTime(remainTime);
    timeDisplay->text = shown;
    FennickLevelManager::Instance->petMinigameUI->SetTime(shown);
    remainTime -= Time::GetDelta();
    // The last mouse may be caught before this point is reached, and EndGame then leaves -1
    // behind, so the loss is not raised as well.
    if (remainTime <= 0) EndGame(false);
}

void MouseChaseInteractable::OnRatCaught() {
    ++caughtAmount;
    // The count starts from zero in each game, so every mouse must report once for the win.
    if (caughtAmount == static_cast<int>(mouse.size())) EndGame(true);
}

void MouseChaseInteractable::EndGame(bool win) {
    MinigameInteractable::EndGame(win);
    // Only a won game sets a record: quitting at once would otherwise store the whole time limit.
    if (win && remainTime > GetHighscore()) Preferences::SetFloat(kHighscoreKey, std::nearbyint(remainTime));
    // Stops the countdown after a win or an early end, when time would still be left.
    remainTime = -1;
    // Goes to all the mice, both the caught ones and those still running.
    for (const Ref<MouseUnitInteractable>& unit : mouse) unit->Return(true);
    highscoreText->SetActive(true);
    timeDisplay->text = FormatMinigameTime(GetHighscore());
    PetMinigameUI& panel = *FennickLevelManager::Instance->petMinigameUI;
    panel.ShowTime(false);
    panel.ShowEndButton(false);
    if (win) UiBrain::Instance->uiCurrency->AddCookieWithAnim(kWinCookies);
}

}  // namespace fennick
