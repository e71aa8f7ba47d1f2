/*
 * Empties the level-bound channels, whoever owns the listeners; GameManager::LoadLevel relies on
 * it between levels, and other channels keep theirs.
 */
#include "game/shell/events/event_broker.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(EventBroker);

void EventBroker::RemoveAllListeners() {
    OnCombat.RemoveAllListeners();
    OnCapture.RemoveAllListeners();
    OnOpenBigRadar.RemoveAllListeners();
    OnCloseBigRadar.RemoveAllListeners();
    OnKeyCollected.RemoveAllListeners();
    OnPutBabyToCrib.RemoveAllListeners();
    OnReviveLevel.RemoveAllListeners();
}

}  // namespace fennick
