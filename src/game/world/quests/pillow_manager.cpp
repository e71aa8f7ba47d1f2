/*
 * Destroys the pillow's object when the level is revived, but only if owner is the player; that is
 * checked on the first frame, so owner must be set by then.
 */
#include "game/world/quests/pillow_manager.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(PillowManager);

void PillowManager::OnFirstFrame() {
    if (owner && owner->IsPlayer()) EventBroker::GetInstance()->OnReviveLevel.Add(this, &PillowManager::OnPlayerRevive);
}

void PillowManager::OnPlayerRevive() { Object().Destroy(); }

}  // namespace fennick
