/*
 * Answers for the reward popups which picture an item has and whether the player owns it.
 */
#include "game/screens/rewards/reward_icon.h"

#include "game/data/shop/data_rewards.h"
#include "game/data/shop/data_texture.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

Ref<Texture> GetItemIcon(const DataTexture& icons, const RewardEndGame& reward) {
    switch (reward.Type) {
        case TypeEquipment::HAT: return icons.GetIconHat(reward.Id);
        case TypeEquipment::SKIN: return icons.GetIconSkin(reward.Id);
        case TypeEquipment::PET: return icons.GetIconPet(reward.Id);
        case TypeEquipment::SKILL: return icons.GetIconSkill(reward.Id);
        // Any kind without an icon list of its own falls back to the coin.
        default: return icons.IconCoin;
    }
}

bool IsRewardOwned(const RewardEndGame& reward) {
    // Read from the unlock records at each call, so the answer changes as soon as SetUnlockSkin
    // has run.
    return PlayerDataManager::Instance->GetUnlockSkin(reward.Type, reward.Id);
}

}  // namespace fennick
