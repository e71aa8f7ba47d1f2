/*
 * Switches a map item between an arrow placed near the player and a light, depending on distance
 * and on whether arrows are held back. Events only flip two flags; the frame step reads the first
 * of them and does all the moving and showing. The second remembers that enemies are revealed,
 * which decides whether closing the big radar brings the arrow back in late levels.
 */
#include "game/screens/hud/minimap_item.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"

namespace fennick {

CONTENT_TYPE(MinimapItem);

void MinimapItem::Describe(Schema<MinimapItem>& schema) {
    schema.Required("arrow", &MinimapItem::arrow);
    schema.Required("lightObj", &MinimapItem::lightObj);
    schema.Operation("ShowArrow", &MinimapItem::ShowArrow);
    schema.Operation("HideArrow", &MinimapItem::HideArrow);
    schema.Operation("OnHideBigRadar", &MinimapItem::OnHideBigRadar);
}

// From this level on the arrows wait for the enemies to be shown, or for the last baby to be caught.
bool MinimapItem::IsLateLevel() const {
    constexpr int kFirstLateLevel = 5;
    const GameManager* game = GameManager::Instance.Get();
    return game && game->dataLevel && game->dataLevel->displayLevel >= kFirstLateLevel;
}

void MinimapItem::OnFirstFrame() {
    EventBroker& broker = *EventBroker::GetInstance();
    broker.OnOpenBigRadar.Add(this, &MinimapItem::HideArrow);
    broker.OnCloseBigRadar.Add(this, &MinimapItem::OnHideBigRadar);
    broker.OnShowEnemy.Add(this, &MinimapItem::OnShowEnemy);
    broker.OnHideEnemy.Add(this, &MinimapItem::OnHideEnemy);
    broker.OnUpdateBabyDaddyCount.Add(this, &MinimapItem::ShowArrowOnAllBabyCaptured);
    // Late levels start with the arrow held back, although no big radar is open.
    IsWatchingBigRadar = IsLateLevel();
}

void MinimapItem::OnShowEnemy() {
    ShowArrow();
    IsShowEnemy = true;
}

void MinimapItem::OnHideEnemy() {
    HideArrow();
    IsShowEnemy = false;
}

void MinimapItem::OnHideBigRadar() {
    // At level 4 closing the radar always frees the arrow; at level 5 it does so only while
    // enemies are shown.
    if (!IsLateLevel() || IsShowEnemy) ShowArrow();
}

void MinimapItem::ShowArrowOnAllBabyCaptured(int babyCount, int /*daddyCount*/) {
    if (babyCount != 0) return;
    ShowArrow();
    // Set so that closing the big radar later still brings the arrow back in a late level.
    IsShowEnemy = true;
}

void MinimapItem::OnFrame() {
    constexpr float kArrowDistance = 50;
    constexpr float kBobDistance = 0.7f;
    constexpr float kBobRadiansPerSecond = 8;
    if (!LevelManager::Instance) return;
    const Ref<Character>& player = LevelManager::Instance->player;
    if (!player) return;

    const Vec3 from = player->GetPosition();
    const Vec3 toItem = Flat(GetPosition() - from);
    // Squared lengths save a root. Being far also means the vector is not zero, so normalize below
    // is sound.
    const bool isFar = dot(toItem, toItem) > kArrowDistance * kArrowDistance;
    if (!IsWatchingBigRadar && isFar) {
        // The arrow swings between 49.3 and 50.7 from the player, about once every 0.8 seconds.
        const float reach = kArrowDistance + kBobDistance * std::sin(kBobRadiansPerSecond * Time::GetGameTime());
        arrow->SetPosition(from + normalize(toItem) * reach);
        arrow->SetRotation(Euler(0, -90, 0) * LookRotation(toItem) * Object().GetRotation());
    }
    arrow->SetActive(!IsWatchingBigRadar && isFar);
    // The exact opposite of the arrow's condition, so one of the two is on and the other off.
    lightObj->SetActive(IsWatchingBigRadar || !isFar);
}

}  // namespace fennick
