#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/state/fsm_action.h"

namespace fennick {

class Camera;
class Character;
class Element;
class UITracker;

/// The two geometric tests that the arrows and the weapons share.
namespace Intersection {

/// Whether the segments p1-p2 and p3-p4 cross, and where.
bool IsLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);
/// The rectangle as (left, top, right, bottom), the circle as (centre x, centre y, radius).
bool IsRectangleIntersectWithCircle(Vec4 rectangle, Vec3 circle);

}  // namespace Intersection

/// An arrow at the edge of the screen that points at someone out of view.
class Tracker : public Component {
public:
    /// The share of the viewport, on every side, within which a target still counts as seen.
    static constexpr float kOutOfViewMargin = 0.1f;

    static void Describe(Schema<Tracker>& schema);

    const Ref<SceneObject>& GetCenterObject() const { return centerObject; }
    /// Also works out where the centre lies on the screen.
    void SetCenterObject(const Ref<SceneObject>& center);
    /// Half of the arrow's size, by which it keeps off the edges.
    Vec2 GetPositionOffset();

    void OnUpdate();
    static bool IsOutOfView(Vec3 viewportPosition);
    /// Where the line from the target to the centre leaves the display area, kept clear of its edges.
    Vec2 GetCloseEdgePosition(Vec2 targetAnchorPos);
    /// Mirrored when behind the camera, so that the arrow points the way to turn.
    Vec3 GetViewportPosition(Vec3 worldPosition) const;
    /// In the display area's units, from its lower left corner.
    Vec2 GetAnchoredPosition(Vec3 viewportPosition);
    static float GetAngle(Vec2 a, Vec2 b);
    void SetPosition(Vec2 position, Vec3 eulerAngle);

    Ref<Camera> mainCamera;
    Ref<Element> screenBoundRectransform;
    Ref<Element> displayRectTransform;
    Ref<Element> rectTransform;
    Vec2 centerAnchorPosition{0};
    Ref<SceneObject> TrackingTarget;

private:
    void OnFirstFrame() override;
    /// Layout units of the screen bounds a pixel.
    float GetUnitsPerPixel();
    /// From the screen bounds' lower left corner to the display area's.
    Vec2 GetDisplayOffset();

    Ref<SceneObject> centerObject;
};

/// Keeps an arrow on each character that the player, as the monster, could catch.
class UITrackerAction : public FSMAction {
public:
    /// Squared: a target farther than 40 units gets no arrow.
    static constexpr float kTrackingRangeSquared = 40 * 40;

    UITrackerAction(const Ref<FSMState>& owner, UITracker& uiTracker);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// Arrows are made, never destroyed.
    void AddMoreTrackers(int amount);

    const std::vector<Ref<Tracker>>& GetTrackers() const { return trackers; }
    int GetActiveTrackerCount() const { return activeTrackerCount; }

private:
    bool ShouldTrack(const Ref<Character>& character) const;

    Ref<Character> player;
    UITracker& uiTracker;
    std::vector<Ref<Tracker>> trackers;
    int activeTrackerCount = 0;
};

/// The HUD's layer of arrows during play.
class UITracker : public Component {
public:
    static void Describe(Schema<UITracker>& schema);

    /// The arrow that the others are copied from.
    Ref<Tracker> tracker;

    UITrackerAction* GetTrackerAction() const { return trackerAction.get(); }

private:
    void OnFirstFrame() override;

    std::unique_ptr<UITrackerAction> trackerAction;
};

}  // namespace fennick
