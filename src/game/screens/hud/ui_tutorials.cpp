/*
 * Counts a delay only while the game is outside the lobby and the role card, then keeps two
 * children shown until a press, which emits the event and deactivates the component.
 */
#include "game/screens/hud/ui_tutorials.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

CONTENT_TYPE(UITutorials);

void UITutorials::Describe(Schema<UITutorials>& schema) { schema.Field("delay", &UITutorials::delay); }

void UITutorials::OnFrame() {
    const GameState state = GameManager::Instance->GetCurrentGameState();
    if (state == GameState::LOBBY || state == GameState::SHOW_ROLE) return;
    if (currentTime < delay) {
        currentTime += Time::GetDelta();
        return;
    }
    Object().GetChild(0).SetActive(true);
    Object().GetChild(1).SetActive(true);
    // A press during the delay never gets this far, because the branch above returns first.
    if (!Input::WasAnythingPressed()) return;
    EventBroker::GetInstance()->EmitTurnOffFPSTuts();
    SetActive(false);
}

}  // namespace fennick
