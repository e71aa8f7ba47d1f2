/*
 * Raises the event that shows the enemies, and at the level's end the one that hides them.
 * `IsVisionActive` is true between the two, and `Apply` ignores presses during that time.
 */
#include "game/weapons/boosters/vision_button.h"

#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {

CONTENT_TYPE(VisionButton);

void VisionButton::OnFirstFrame() {
    // The base call must stay: it loads the first-use flag and subscribes the turn display.
    SkillButton::OnFirstFrame();
    if (GameManager::Instance) GameManager::Instance->OnLevelEnd.Add(this, &VisionButton::HideEnemies);
}

void VisionButton::Apply() {
    if (!IsVisionActive) SkillButton::Apply();
}

void VisionButton::Activate() {
    IsVisionActive = true;
    EventBroker::GetInstance()->EmitShowEnemy();
    LevelManager::Instance->ResetTimeShowAd();
    SetActive(false);
    SoundManager::GetInstance()->PlayBoosterSound(Booster::Eyes);
    firstUse.MarkUsed();
}

void VisionButton::HideEnemies() {
    IsVisionActive = false;
    EventBroker::GetInstance()->EmitHideEnemy();
}

}  // namespace fennick
