/*
 * Ties loot and lid to the opened state saved under an id: ShowLoots reads that state, and Swing
 * writes it when the motion ends.
 */
#include "game/household/objects/lock_opening.h"

#include "engine/tween/tweens.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick::LockOpening {

void ShowLoots(const std::vector<Ref<SceneObject>>& loots, const std::string& id) {
    const bool isOpened = BriselDataManager::GetSafeOpen(id);
    for (const Ref<SceneObject>& loot : loots) loot->SetActive(!isOpened);
}

void Swing(const Ref<SceneObject>& part, Vec3 degrees, const std::string& id) {
    constexpr float kOpenSeconds = 1;
    // The id is captured by value, because the callback runs a second later, when the caller's
    // string may be gone.
    Tweens::Rotate(part, degrees, kOpenSeconds, Space::Local).SetEase(Ease::Linear).OnComplete(part, [id] {
        if (!BriselDataManager::GetSafeOpen(id)) BriselDataManager::SetSafeOpen(id);
    });
}

}  // namespace fennick::LockOpening
