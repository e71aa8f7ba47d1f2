/*
 * Ties the panel's three buttons to the minigame last handed to ShowIntro. ShowIntro stores the
 * target and opens the intro; Play starts that target, Cancel only closes the intro, and End stops
 * the game as a loss. Play and End use the stored target directly, so ShowIntro has to come before
 * them. The energy system's toggle gets false in ShowIntro and true again in Cancel and End, so it
 * stays false while a game is played.
 */
#include "game/house/minigames/pet_minigame_ui.h"

#include "engine/input/joystick.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/minigames/minigame_interactable.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

CONTENT_TYPE(PetMinigameUI);

void PetMinigameUI::Describe(Schema<PetMinigameUI>& schema) {
    schema.Required("intro", &PetMinigameUI::intro);
    schema.Required("timeDisplay", &PetMinigameUI::timeDisplay);
    schema.Required("iconDisplay", &PetMinigameUI::iconDisplay);
    schema.Required("remainingTime", &PetMinigameUI::remainingTime);
    schema.Required("playBtn", &PetMinigameUI::playBtn);
    schema.Required("cancelBtn", &PetMinigameUI::cancelBtn);
    schema.Required("endBtn", &PetMinigameUI::endBtn);
}

void PetMinigameUI::OnFirstFrame() {
    playBtn->onClick.Add(this, &PetMinigameUI::Play);
    cancelBtn->onClick.Add(this, &PetMinigameUI::Cancel);
    endBtn->onClick.Add(this, &PetMinigameUI::End);
}

void PetMinigameUI::ShowIntro(const Ref<Texture>& icon, const Ref<MinigameInteractable>& target) {
    // This must precede the assignment of the new target, which replaces the panel's reference to
    // the old game. The `activated` test keeps a game that is already over from being ended again.
    if (minigame && minigame->activated) minigame->EndGame(false);
    intro->SetActive(true);
    iconDisplay->texture = icon;
    minigame = target;
    if (const Ref<Joystick> joystick = Joystick::GetInstance()) joystick->Reset();
    // The energy system and the house root are optional here: where either has no instance, its
    // step is skipped.
    if (EnergySystem::Instance) EnergySystem::Instance->ToggleIsDeaccelerate(false);
    if (RudozoVidur::Instance) RudozoVidur::Instance->roomManager->familyController->StopChase();
}

void PetMinigameUI::Play() {
    SoundController::Instance->PlaySoundButton();
    intro->SetActive(false);
    minigame->StartGame();
}

void PetMinigameUI::Cancel() {
    SoundController::Instance->PlaySoundButton();
    intro->SetActive(false);
    if (EnergySystem::Instance) EnergySystem::Instance->ToggleIsDeaccelerate(true);
}

void PetMinigameUI::End() {
    SoundController::Instance->PlaySoundButton();
    minigame->EndGame(false);
    if (EnergySystem::Instance) EnergySystem::Instance->ToggleIsDeaccelerate(true);
}

void PetMinigameUI::ShowTime(bool show) { timeDisplay->SetActive(show); }

void PetMinigameUI::SetTime(const std::string& text) { remainingTime->text = text; }

// The field refers to the button component, so its whole object is switched, not just the
// component.
void PetMinigameUI::ShowEndButton(bool show) { endBtn->Object().SetActive(show); }

}  // namespace fennick
