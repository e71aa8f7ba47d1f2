/*
 * Runs the radar: a camera that follows the player from above, the picture it feeds, and the icons
 * over characters. Opening the big radar stops the following, moves the camera to the level's
 * overview spot and widens or narrows its view; closing it resumes the following and restores the
 * size. Icons take their colour when a role changes, and events reveal or hide enemies by
 * recolouring them.
 */
#include "game/screens/hud/radar.h"

#include "base/log.h"
#include "engine/effects/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/rules/rules_manager.h"

namespace fennick {
namespace {

constexpr Color kPlayerIcon{1, 235 / 255.f, 4 / 255.f, 1};
constexpr Color kAllyIcon{0, 1, 0, 1};
constexpr Color kHiddenIcon{0, 0, 0, 0};
constexpr Color kRevealedIcon{1, 0, 0, 1};

}  // namespace

CONTENT_TYPE(FollowPlayer);
CONTENT_TYPE(RadarController);
CONTENT_TYPE(MinimapIconManager);

void FollowPlayer::Describe(Schema<FollowPlayer>& schema) { schema.Field("isFollowing", &FollowPlayer::isFollowing); }

void FollowPlayer::OnAfterFrame() {
    constexpr Vec3 kAbove{0, 1, 0};
    // The first pass after following stops records the position, and later passes put the camera
    // back there. Whoever clears isFollowing must therefore place the camera before this next
    // runs, as OnOpenBigRadar does.
    if (!isFollowing) {
        if (!heldAt) heldAt = Object().GetPosition();
        Object().SetPosition(*heldAt);
        return;
    }
    // Forgotten on resuming, so that the next stop records a fresh position.
    heldAt.reset();
    if (!GameManager::Instance || !LevelManager::Instance) return;
    // Outside play the camera stays where it last was.
    if (GameManager::Instance->GameStateController->CurrentGameState != GameState::IN_GAME) return;
    if (const Ref<Character>& player = LevelManager::Instance->player)
        Object().SetPosition(player->GetPosition() + kAbove);
}

void RadarController::Describe(Schema<RadarController>& schema) {
    schema.Required("rectPlayerTransform", &RadarController::rectPlayerTransform);
    schema.Required("RadarCamera", &RadarController::RadarCamera);
    schema.Required("picture", &RadarController::picture);
    schema.Field("combatMark", &RadarController::combatMark);
    schema.Operation("OnOpenBigRadar", &RadarController::OnOpenBigRadar);
    schema.Operation("OnCloseBigRadar", &RadarController::OnCloseBigRadar);
}

void RadarController::OnEnable() {
    RadarCamera->Object().SetActive(true);
    // Bound on each enabling, after the camera is switched on, so that the picture shows the
    // camera's current texture.
    picture->texture = RadarCamera->GetTexture();
    EventBroker& broker = *EventBroker::GetInstance();
    broker.OnOpenBigRadar.Add(this, &RadarController::OnOpenBigRadar);
    broker.OnCloseBigRadar.Add(this, &RadarController::OnCloseBigRadar);
}

void RadarController::OnDisable() {
    // The camera may be gone before this component is, so it is checked here but not in OnEnable.
    if (RadarCamera) RadarCamera->Object().SetActive(false);
    if (!EventBroker::HaveInstance()) return;
    EventBroker& broker = *EventBroker::GetInstance();
    broker.OnOpenBigRadar.RemoveOwnedBy(this);
    broker.OnCloseBigRadar.RemoveOwnedBy(this);
}

void RadarController::OnFrame() {
    if (const Ref<Camera> camera = Camera::GetMain()) {
        const float yaw = camera->Object().GetEuler().y;
        // A turn about the vertical axis becomes a turn in the screen plane with the opposite
        // sign: a yaw of 90 gives -90.
        rectPlayerTransform->Object().SetLocalEuler({0, 0, -yaw});
    }
}

// The mark keeps the rotation of its own template; combatMark is optional in the schema but must
// be set before this is called.
void RadarController::SpawnCombatMark(Vec3 position) {
    SimplePool::Spawn(combatMark, position, combatMark->GetRotation());
}

void RadarController::OnOpenBigRadar() {
    constexpr float kAbovePlayer = 3;
    Log::Info("Open big radar");
    const LevelManager& level = *LevelManager::Instance;
    // Following has to stop first, or the next after-frame step would pull the camera back over
    // the player.
    RadarCamera->Object().Find<FollowPlayer>()->isFollowing = false;
    Vec3 overview = level.bigRadarCamera->GetPosition();
    // Only the height comes from the player; x and z stay those of the overview camera. In an
    // orthographic view the height does not alter the scale.
    if (level.player) overview.y = level.player->GetPosition().y + kAbovePlayer;
    RadarCamera->Object().SetPosition(overview);
    // Saved before it is overwritten. Opening and closing must alternate, as a second opening
    // would save the big size as the old one.
    oldOrthoSize = RadarCamera->orthographicSize;
    RadarCamera->orthographicSize = level.bigRadarCamera->orthographicSize;
}

void RadarController::OnCloseBigRadar() {
    RadarCamera->Object().Find<FollowPlayer>()->isFollowing = true;
    RadarCamera->orthographicSize = oldOrthoSize;
}

void MinimapIconManager::Describe(Schema<MinimapIconManager>& schema) {
    schema.Required("sprite", &MinimapIconManager::sprite);
}

void MinimapIconManager::OnCreate() {
    character = Object().FindInParents<Character>();
    // Only the chase levels have a radar to see it.
    const bool hasRadar = static_cast<bool>(LevelManager::Instance);
    sprite->Object().SetActive(hasRadar);
    if (!hasRadar) return;
    Character::OnRoleChanged.Add(this, &MinimapIconManager::SetIconColor);
    EventBroker& broker = *EventBroker::GetInstance();
    broker.OnCapture.Add(this, &MinimapIconManager::Character_OnDie);
    broker.OnShowEnemy.Add(this, &MinimapIconManager::ShowEnemy);
    broker.OnHideEnemy.Add(this, &MinimapIconManager::HideEnemy);
}

void MinimapIconManager::SetIconColor(const Ref<Character>& changed, Role) {
    constexpr float kIconScale = 5;
    // Role changes of every character arrive here, and each icon answers only for its own.
    if (changed != character) return;
    const LevelManager& level = *LevelManager::Instance;
    if (character->IsPlayer()) {
        sprite->color = kPlayerIcon;
    } else if (level.player && level.rulesController->IsAlly(character, level.player)) {
        sprite->color = kAllyIcon;
    } else {
        // Enemies are hidden by zero alpha, with the sprite left active, so ShowEnemy needs only
        // to change the colour.
        sprite->color = kHiddenIcon;
    }
    sprite->Object().SetLocalScale(Vec3(kIconScale));
}

void MinimapIconManager::Character_OnDie(const Ref<Character>&, const Ref<Character>& victim) {
    if (victim == character) sprite->color = kHiddenIcon;
}

void MinimapIconManager::ShowEnemy() {
    const LevelManager& level = *LevelManager::Instance;
    // The dead stay hidden, so a reveal does not undo Character_OnDie.
    if (!character->isAlive || character->IsPlayer()) return;
    if (level.player && level.rulesController->IsAlly(character, level.player)) return;
    sprite->color = kRevealedIcon;
}

void MinimapIconManager::HideEnemy() {
    // The colour doubles as the state: only a revealed icon is hidden, and the player's and
    // allies' icons stay. This holds as long as kRevealedIcon differs from their colours.
    if (sprite->color == kRevealedIcon) sprite->color = kHiddenIcon;
}

}  // namespace fennick
