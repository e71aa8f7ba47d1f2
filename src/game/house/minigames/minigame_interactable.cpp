#include "game/house/minigames/minigame_interactable.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/house/minigames/pet_minigame_ui.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/fennick_level_manager.h"

namespace fennick {

CONTENT_TYPE(MinigameInteractable);

void MinigameInteractable::Describe(Schema<MinigameInteractable>& schema) {
    schema.Extends<InteractableObject>();
    schema.Required("icon", &MinigameInteractable::icon);
    schema.Field("effect", &MinigameInteractable::effect);
    schema.Field("OnWinGame", &MinigameInteractable::OnWinGame);
    schema.Field("OnLoseGame", &MinigameInteractable::OnLoseGame);
}

void MinigameInteractable::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    typeInteract = TypeInteract::Click;
}

void MinigameInteractable::Interact() {
    InteractableObject::Interact();
    FennickLevelManager::Instance->petMinigameUI->ShowIntro(icon, this);
    onQuitInteract.Raise();
}

void MinigameInteractable::StartGame() {
    ToggleInteractable(false);
    activated = true;
    if (effect) effect->SetActive(false);
}

void MinigameInteractable::EndGame(bool win) {
    ToggleInteractable(true);
    activated = false;
    if (effect) effect->SetActive(true);
    // The intro paused the drain, and a game may end by its own rule as well as by the panel's end button.
    if (EnergySystem::Instance) EnergySystem::Instance->ToggleIsDeaccelerate(true);
    (win ? OnWinGame : OnLoseGame).Raise();
}

std::string FormatMinigameTime(float seconds) {
    // The default rounding mode sends halves to the even neighbour.
    const int whole = std::max(static_cast<int>(std::nearbyint(seconds)), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace fennick
