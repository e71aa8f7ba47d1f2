/*
 * Lays pooled pickups out on a circle. `Drop` works out one aim point per pickup, looks for
 * walkable ground near it, and passes what it finds to `DropOne`. That takes a pickup from the
 * game manager's pool, starts its hop and adds it to the current level's list.
 */
#include "game/world/breakables/ring_drop.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {
namespace {

void DropOne(const SceneObject& around, const Ref<CollectibleParameter>& parameter, Vec3 landing) {
    constexpr float kJumpHeight = 10;
    constexpr float kJumpSeconds = 1;
    if (!parameter || GameManager::Instance->IsLevelLoading) return;
    // A key already recorded as collected in the level data is left out, so breaking things cannot
    // yield it again.
    if (parameter->IsKeyCollectible() && PlayerDataManager::Instance->GetDataLevel()->isKeyCollected) return;
    const Ref<Collectible> pickup = GameManager::Instance->collectiblePool->GetCollectible(parameter, true);
    pickup->Object().SetPosition(around.GetPosition());
    Tweens::Jump(pickup->Object(), landing, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::InQuad);
    // A pooled pickup may still have its model and collider switched off from its last collection,
    // and this switches both on again.
    pickup->Respawn();
    GameManager::Instance->GetCurrentLevelManager()->collectibles.push_back(pickup);
}

}  // namespace

void RingDrop::Drop(const SceneObject& around, const std::vector<Ref<CollectibleParameter>>& pickups, bool evenSteps) {
    constexpr float kRingRadius = 5;
    constexpr float kGroundSearchDistance = 15;
    const int count = static_cast<int>(pickups.size());
    // This also keeps the whole-number division below from dividing by zero.
    if (count == 0) return;
    const Vec3 back = -around.GetForward();
    float degrees = glm::degrees(std::atan2(back.z, back.x));
    // Uneven steps turn by the whole-number quotient, so that a ring of seven leaves a gap.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const float step = evenSteps ? 360.0f / static_cast<float>(count) : static_cast<float>(360 / count);
    // With seven pickups the uneven step is 51 degrees, so seven turns cover 357; the even step is
    // about 51.43.
    for (const Ref<CollectibleParameter>& parameter : pickups) {
        const float radians = glm::radians(degrees);
        const Vec3 aim = around.GetPosition() + kRingRadius * Vec3(std::cos(radians), 0, std::sin(radians));
        if (const std::optional<Vec3> landing = Navigation::FindNearestPoint(aim, kGroundSearchDistance))
            DropOne(around, parameter, *landing);
        // The angle moves on even when no ground was found, so a failed landing leaves its slot
        // empty.
        degrees += step;
    }
}

}  // namespace fennick
