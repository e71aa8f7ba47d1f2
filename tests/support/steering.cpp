/*
 * Turns a place in the world into thumb movements, over and over until a condition holds or time
 * runs out. Each round finds the path afresh from where the body now stands, pushes the joystick
 * towards the next corner and slides the look finger to bring the view round. The look finger
 * stays down between rounds, so its slide so far is kept until the pursuit lets go.
 */
#include "support/steering.h"

#include "engine/input/joystick.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/characters/actor/character.h"

namespace fennick {
namespace {

constexpr float kMeshSearchDistance = 6;

// Both ends are first moved onto the mesh; one with no mesh within reach is used as it is.
NavPath FindWay(Vec3 from, Vec3 to) {
    const auto onMesh = [](Vec3 point) {
        return Navigation::FindNearestPoint(point, kMeshSearchDistance).value_or(point);
    };
    return Navigation::FindPath(onMesh(from), onMesh(to));
}

}  // namespace

void Steering::WalkTo(Vec3 goal, float within, float seconds) {
    const auto hasArrived = [&] { return distance(body->GetPosition(), goal) <= within; };
    if (Pursue([&] { return goal; }, hasArrived, within, seconds)) return;
    const Vec3 at = body->GetPosition();
    throw Error("on the way to ({}, {}, {}), got no further than ({}, {}, {})", goal.x, goal.y, goal.z, at.x, at.y,
                at.z);
}

bool Steering::Pursue(const std::function<Vec3()>& goal, const std::function<bool()>& done, float within,
                      float seconds) {
    const float deadline = Time::GetRealTime() + seconds;
    while (!done() && Time::GetRealTime() < deadline) {
        const Vec3 target = goal();
        // Close enough but not yet done: stand still and keep facing the goal, which may move off
        // again.
        if (distance(body->GetPosition(), target) <= within) {
            game.player.ReleaseJoystick();
            TurnTowards(target);
            continue;
        }
        try {
            StepTowards(FindNextCorner(target));
        } catch (const Error&) {
            // What ends the pursuit may take the joystick away under the thumb.
            if (!done()) throw;
        }
        // The step may have moved the body past a corner, so the corner is looked up again.
        if (!done()) TurnTowards(FindNextCorner(target));
    }
    const bool succeeded = done();
    LetGo();
    return succeeded;
}

void Steering::Face(Vec3 point) {
    constexpr float kCloseEnoughDegrees = 2;
    constexpr float kLongestTurnSeconds = 3;
    const auto isFacing = [&] { return std::abs(GetBearing(point)) < kCloseEnoughDegrees; };
    // With `within` infinite, the pursuit counts as having arrived from the start, so it turns on
    // the spot and never pushes the joystick.
    if (!Pursue([&] { return point; }, isFacing, kInfinity, kLongestTurnSeconds)) throw Error("the view does not turn");
}

float Steering::GetWalkingDistance(Vec3 goal) const {
    const NavPath way = FindWay(body->GetPosition(), goal);
    if (way.status != NavPathStatus::Complete) return kInfinity;
    float total = 0;
    for (size_t i = 1; i < way.corners.size(); ++i) total += distance(way.corners[i - 1], way.corners[i]);
    return total;
}

Vec3 Steering::FindNextCorner(Vec3 goal) const {
    constexpr float kCornerCut = 0.45f;
    const Vec3 position = body->GetPosition();
    const NavPath way = FindWay(position, goal);
    for (size_t i = 1; i < way.corners.size(); ++i) {
        // A corner this near counts as reached, so that the walk heads for the one after it. If
        // none is farther off, or there is no path, the goal itself is next.
        if (length(Flat(way.corners[i] - position)) > kCornerCut) return way.corners[i];
    }
    return goal;
}

/// In degrees to the right of where the camera looks.
float Steering::GetBearing(Vec3 point) const {
    return SignedAngle(Flat(Camera::GetMain()->Object().GetForward()), Flat(point - body->GetPosition()), kUp);
}

void Steering::StepTowards(Vec3 point) {
    const float bearing = glm::radians(GetBearing(point));
    // The stick is relative to the view: a bearing of 0 gives (0, 1), straight ahead, and 90 gives
    // (1, 0), to the right. The walk thus heads the right way before the view has come round.
    game.player.PushJoystick({std::sin(bearing), std::cos(bearing)});
}

// The view trails the finger, so each slide asks for only a share of what is left to turn.
void Steering::TurnTowards(Vec3 point) {
    constexpr Vec2 kThumbRest{0.64f, 0.62f};
    constexpr float kThumbReach = 0.11f;
    constexpr float kShare = 0.1f;
    constexpr float kMostDegreesASlide = 12;
    const Vec2 screen = Camera::GetMain()->GetPixelSize();
    if (!lookFinger) {
        lookFinger = game.player.PressAt(kThumbRest * screen);
        lookSlide = 0;
    } else if (std::abs(lookSlide) > kThumbReach) {
        // The thumb has run out of room. This call only lifts it; the next one puts it down again
        // at the rest point.
        game.player.Lift(*std::exchange(lookFinger, std::nullopt));
    } else {
        // A bearing of 90 asks for 9 degrees, and one of 150 is held to 12 rather than 15. At 3
        // degrees per percent, 9 degrees make a slide of 0.03 of the screen's width.
        const float degrees = std::clamp(GetBearing(point) * kShare, -kMostDegreesASlide, kMostDegreesASlide);
        const float slide = degrees / lookDegreesPerPercent / 100;
        lookSlide += slide;
        game.player.Move(*lookFinger, {slide * screen.x, 0});
    }
}

void Steering::LetGo() {
    game.player.ReleaseJoystick();
    if (lookFinger) game.player.Lift(*std::exchange(lookFinger, std::nullopt));
}

}  // namespace fennick
