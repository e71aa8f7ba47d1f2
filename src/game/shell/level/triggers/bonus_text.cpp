/*
 * Shows a label while the game state is IN_GAME and hides it otherwise, checked every frame;
 * without a game manager the label stays as it was.
 */
#include "game/shell/level/triggers/bonus_text.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {

CONTENT_TYPE(BonusText);

void BonusText::Describe(Schema<BonusText>& schema) { schema.Required("textLabel", &BonusText::textLabel); }

void BonusText::OnFrame() {
    if (!GameManager::Instance) return;
    textLabel->SetEnabled(GameManager::Instance->GetCurrentGameState() == GameState::IN_GAME);
}

}  // namespace fennick
