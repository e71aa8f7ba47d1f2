/*
 * Points arrows at characters outside the player's view during play. UITracker registers an action
 * with the in-game state, and on entry that action pairs one pooled arrow with each character of
 * the level. On every update it decides who deserves an arrow, and Tracker then projects the
 * target, hides the arrow if the target is in view, or else places and turns it at the edge of the
 * display. The pairing is by index, so the character list must keep its order while the state
 * lasts.
 */
#include "game/screens/hud/ui_tracker.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/ui/element.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/screens/lobby/name_util.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/utilities/vector_ulti.h"

namespace fennick {

CONTENT_TYPE(Tracker);
CONTENT_TYPE(UITracker);

namespace Intersection {

bool IsLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    // The boxes first: most pairs part there.
    const auto overlaps = [](float a1, float a2, float b1, float b2) {
        // Boxes that merely touch count as overlapping, so segments that meet at an end are not
        // lost here.
        return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
    };
    if (!overlaps(p1.x, p2.x, p3.x, p4.x) || !overlaps(p1.y, p2.y, p3.y, p4.y)) return false;

    const Vec2 a = p2 - p1;
    const Vec2 b = p3 - p4;
    const Vec2 p = p1 - p3;
    // Solves p1 + s * a = p3 + t * (p4 - p3), with s = d / f and t = e / f. For (0,0)-(4,0)
    // against (2,-1)-(2,1), f is 8 and d and e are both 4, so the lines cross halfway along each,
    // at (2,0).
    const float f = a.y * b.x - a.x * b.y;
    const float d = b.y * p.x - b.x * p.y;
    const float e = a.x * p.y - a.y * p.x;
    // Parallel segments, or one of no length. Even if they lie on top of each other the answer is
    // false, and intersection is left untouched.
    if (f == 0) return false;
    // Tests that the share lies from 0 to 1 without dividing. A negative f turns the comparisons
    // round.
    const auto within = [f](float value) { return f > 0 ? value >= 0 && value <= f : value <= 0 && value >= f; };
    if (!within(d) || !within(e)) return false;
    intersection = p1 + a * d / f;
    return true;
}

bool IsRectangleIntersectWithCircle(Vec4 rectangle, Vec3 circle) {
    const float left = rectangle.x, top = rectangle.y, right = rectangle.z, bottom = rectangle.w;
    // The distance to the nearest point of the rectangle, which is 0 when the centre is inside. Y
    // runs upwards, so top must not be below bottom, or the clamp has no valid range.
    const float dx = circle.x - std::clamp(circle.x, left, right);
    const float dy = circle.y - std::clamp(circle.y, bottom, top);
    // Strictly less, so a circle that only touches the edge does not count.
    return dx * dx + dy * dy < circle.z * circle.z;
}

}  // namespace Intersection

void Tracker::Describe(Schema<Tracker>& schema) {
    schema.Field("mainCamera", &Tracker::mainCamera);
    schema.Required("screenBoundRectransform", &Tracker::screenBoundRectransform);
    schema.Required("displayRectTransform", &Tracker::displayRectTransform);
    schema.Required("rectTransform", &Tracker::rectTransform);
}

void Tracker::OnFirstFrame() {
    if (!mainCamera) mainCamera = Camera::GetMain();
}

void Tracker::SetCenterObject(const Ref<SceneObject>& center) {
    centerObject = center;
    // A freshly spawned arrow gets its centre before its first frame, so the camera may not have
    // been looked up yet.
    if (!mainCamera) mainCamera = Camera::GetMain();
    if (!center || !mainCamera) return;
    const Vec3 seen = GetViewportPosition(center->GetPosition());
    // The player's own body is at the lens, where a projection means nothing: it stands in the middle of the screen.
    const Vec3 viewport = seen.z > mainCamera->nearClip ? seen : Vec3(0.5f, 0.5f, 1);
    centerAnchorPosition = GetAnchoredPosition(viewport);
}

Vec2 Tracker::GetPositionOffset() { return rectTransform->GetSize() / 2.f; }

float Tracker::GetUnitsPerPixel() {
    const float pixels = screenBoundRectransform->GetScreenRect().GetSize().x;
    // Bounds 1000 units wide that cover 2000 pixels give 0.5. The 1 avoids dividing by a width of
    // zero.
    return pixels > 0 ? screenBoundRectransform->GetSize().x / pixels : 1;
}

Vec2 Tracker::GetDisplayOffset() {
    // The two corners are compared in pixels, the space both elements share, and only then scaled
    // to layout units.
    return (displayRectTransform->GetScreenRect().min - screenBoundRectransform->GetScreenRect().min) *
           GetUnitsPerPixel();
}

void Tracker::OnUpdate() {
    if (!TrackingTarget || !centerObject) return;
    if (!mainCamera) mainCamera = Camera::GetMain();
    if (!mainCamera) return;
    const Vec3 viewport = GetViewportPosition(TrackingTarget->GetPosition());
    const Vec2 anchored = GetAnchoredPosition(viewport);
    if (!IsOutOfView(viewport)) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const Vec2 edge = GetCloseEdgePosition(anchored);
    SetPosition(edge, {0, 0, GetAngle(centerAnchorPosition, edge)});
}

bool Tracker::IsOutOfView(Vec3 viewportPosition) {
    // With the margin of 0.1, anything from -0.1 to 1.1 on both axes still counts as in view.
    const auto inside = [](float value) { return value >= -kOutOfViewMargin && value <= 1 + kOutOfViewMargin; };
    return !(inside(viewportPosition.x) && inside(viewportPosition.y));
}

Vec3 Tracker::GetViewportPosition(Vec3 worldPosition) const {
    Vec3 viewport = mainCamera->WorldToViewport(worldPosition);
    // A negative depth means behind the camera. A point there at (0.5, 0.5) becomes (-0.5, -0.5),
    // which lies beyond the margin, so it gets an arrow instead of passing for visible.
    if (viewport.z < 0) {
        viewport.x = -viewport.x;
        viewport.y = -viewport.y;
    }
    return viewport;
}

Vec2 Tracker::GetAnchoredPosition(Vec3 viewportPosition) {
    const Vec2 bounds = screenBoundRectransform->GetSize();
    return Vec2(viewportPosition.x * bounds.x, viewportPosition.y * bounds.y) - GetDisplayOffset();
}

Vec2 Tracker::GetCloseEdgePosition(Vec2 targetAnchorPos) {
    const Vec2 size = displayRectTransform->GetSize();
    const float w = size.x, h = size.y;
    const std::array<std::pair<Vec2, Vec2>, 4> edges = {{
        {{w, h}, {0, h}},  // top
        {{w, h}, {w, 0}},  // right
        {{0, 0}, {0, h}},  // left
        {{0, 0}, {w, 0}},  // bottom
    }};
    // Stays at the lower left corner if no edge is crossed, because a failed test does not write
    // to it.
    Vec2 point{0};
    for (const auto& [from, to] : edges) {
        if (Intersection::IsLineIntersection(targetAnchorPos, centerAnchorPosition, from, to, point)) break;
    }
    const Vec2 offset = GetPositionOffset();
    // The inner max keeps the upper limit from falling below the lower one. With an offset of 20,
    // a width of 800 allows 20 to 780, and a width of 30 pins the arrow at 20.
    return {std::clamp(point.x, offset.x, std::max(offset.x, w - offset.x)),
            std::clamp(point.y, offset.y, std::max(offset.y, h - offset.y))};
}

float Tracker::GetAngle(Vec2 a, Vec2 b) {
    // The arrow is drawn pointing down, so this turns it away from the centre.
    constexpr float kDrawnFacing = 90;
    const Vec2 d = a - b;
    // The helper takes a 3D vector, so the screen's y goes in as z.
    return VectorUlti::GetAngleFromVector({d.x, 0, d.y}) - kDrawnFacing;
}

void Tracker::SetPosition(Vec2 position, Vec3 eulerAngle) {
    rectTransform->SetOffset(position);
    Object().SetLocalEuler(eulerAngle);
}

void UITracker::Describe(Schema<UITracker>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Required("tracker", &UITracker::tracker);
}

void UITracker::OnFirstFrame() {
    tracker->Object().SetActive(false);
    // Without a game manager no action is made, and GetTrackerAction returns null.
    if (!GameManager::Instance) return;
    const Ref<FSMState> play = GameManager::Instance->GameStateController->inGameState;
    trackerAction = std::make_unique<UITrackerAction>(play, *this);
    play->AddAction(*trackerAction);
}

UITrackerAction::UITrackerAction(const Ref<FSMState>& owner, UITracker& uiTracker)
    : FSMAction(owner, uiTracker), uiTracker(uiTracker) {}

void UITrackerAction::OnEnter() {
    const LevelManager& level = *LevelManager::Instance;
    player = level.player;
    activeTrackerCount = static_cast<int>(level.characters.size());
    // Arrows are reused between entries: with 5 in the pool, 8 characters add 3, while 4
    // characters add none and leave one idle.
    const int missing = activeTrackerCount - static_cast<int>(trackers.size());
    if (missing > 0) AddMoreTrackers(missing);
    for (int i = 0; i < activeTrackerCount; ++i) {
        const Ref<Character>& character = level.characters[static_cast<std::size_t>(i)];
        Tracker& arrow = *trackers[static_cast<std::size_t>(i)];
        arrow.SetCenterObject(player ? Ref<SceneObject>(player->Object()) : Ref<SceneObject>());
        arrow.TrackingTarget = character->Object();
        arrow.Object().name = NameUtil::GetName(character);
    }
}

void UITrackerAction::AddMoreTrackers(int amount) {
    for (int i = 0; i < amount; ++i) {
        const Ref<Tracker> arrow = Spawn(uiTracker.tracker, {.parent = uiTracker.Object()});
        arrow->Object().SetActive(false);
        trackers.push_back(arrow);
    }
}

bool UITrackerAction::ShouldTrack(const Ref<Character>& character) const {
    if (player && player->role != Role::NextBot) return false;
    if (!character || !character->isAlive || character == player || !character->CanDie()) return false;
    if (character->role == Role::NextBot) return false;
    if (!player) return true;
    const Vec3 apart = character->GetPosition() - player->GetPosition();
    // Comparing squares spares the root. An offset of (24, 0, 32) gives exactly 1600 and is still
    // tracked; (30, 0, 30) gives 1800 and is not.
    return dot(apart, apart) <= kTrackingRangeSquared;
}

void UITrackerAction::OnUpdate() {
    const std::vector<Ref<Character>>& characters = LevelManager::Instance->characters;
    for (int i = 0; i < activeTrackerCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        Tracker& arrow = *trackers[index];
        // The size is checked because the list may have become shorter since OnEnter took the
        // count.
        if (index < characters.size() && ShouldTrack(characters[index])) {
            // Switched on first, because the arrow's own update has the last word and hides it
            // again when the target is in view.
            arrow.Object().SetActive(true);
            arrow.OnUpdate();
        } else {
            arrow.Object().SetActive(false);
        }
    }
}

void UITrackerAction::OnExit() {
    // Hides the arrows but keeps them in the pool for the next entry.
    for (int i = 0; i < activeTrackerCount; ++i) trackers[static_cast<std::size_t>(i)]->Object().SetActive(false);
}

}  // namespace fennick
