/*
 * Keeps the key count in step in the field, the stored data and the on-screen counter, all through
 * AddKey. Initiliaze must run first; otherwise AddKey adds to 0 and stores that over the saved
 * count.
 */
#include "game/house/world/collectible_system.h"

#include "engine/scene/schema.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(CollectibleSystem);

void CollectibleSystem::Initiliaze() { acquiredNumberOfKeys = BriselDataManager::GetKey(); }

void CollectibleSystem::AddKey(int amount) {
    acquiredNumberOfKeys += amount;
    BriselDataManager::SetKey(acquiredNumberOfKeys);
    UiBrain::Instance->uiCurrency->SetTextKey(acquiredNumberOfKeys);
}

void CollectibleSystem::GrantReward(TypeCollectible typeCollectible, int amount) {
    if (typeCollectible == TypeCollectible::Key) AddKey(amount);
}

}  // namespace fennick
