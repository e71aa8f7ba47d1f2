/*
 * Builds the ready-made tweens. Each hands `Start` a starter, directly or through `To`, and the
 * starter runs when the tween begins, so start values are read then and not when the tween is
 * made. It returns a `Motion`, whose `apply` is called with eased progress and whose distance
 * serves `BySpeed`. `Start` adds the state to the list of `TweenSystem`, which owns it; callers
 * get a weak handle.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_state.h"

namespace fennick::Tweens {
namespace {

Vec3 PositionIn(Space space, const SceneObject& object) {
    return space == Space::World ? object.GetPosition() : object.GetLocalPosition();
}

void Place(Space space, SceneObject& object, Vec3 position) {
    space == Space::World ? object.SetPosition(position) : object.SetLocalPosition(position);
}

Quat RotationIn(Space space, const SceneObject& object) {
    return space == Space::World ? object.GetRotation() : object.GetLocalRotation();
}

void Orient(Space space, SceneObject& object, Quat rotation) {
    space == Space::World ? object.SetRotation(rotation) : object.SetLocalRotation(rotation);
}

// Reads the whole position again at each step and replaces one coordinate, so that tweens on
// different axes can run together. The lambdas capture a copy of the `Ref`, not the reference that
// was passed in.
Tween MoveAlong(int axis, Target object, float value, float seconds, Space space) {
    const auto set = [=](float next) {
        Vec3 position = PositionIn(space, *object);
        position[axis] = next;
        Place(space, *object, position);
    };
    return To(
        *object, [=] { return PositionIn(space, *object)[axis]; }, set, value, seconds);
}

Motion Turning(Target object, Quat end, Space space) {
    const Quat start = RotationIn(space, *object);
    // At exactly 1 the given end is set, free of rounding. The distance is an angle, so `BySpeed`
    // counts degrees here.
    return {[=](float t) { Orient(space, *object, t == 1 ? end : glm::slerp(start, end, t)); }, Angle(start, end)};
}

/// A Catmull-Rom curve through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kPiecesPerSpan = 12;
    // The first and last points stand in for the neighbours that the end spans lack.
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    std::vector<Vec3> curve;
    for (int span = 0; span + 1 < std::ssize(points); ++span) {
        const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        // A span leaves out its own end, which the next span begins with; the last point is added
        // after the loop. Three points make 2 * 12 + 1 = 25.
        for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerSpan;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Uses up the length piece by piece: with gaps of 2 and 3, a `travelled` of 4 lies 2 into the
// second piece. A length past the end gives the last point. `points` must not be empty.
Vec3 PointAlong(const std::vector<Vec3>& points, float travelled) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float gap = distance(points[i - 1], points[i]);
        if (travelled < gap) return MoveTowards(points[i - 1], points[i], travelled);
        travelled -= gap;
    }
    return points.back();
}

/// The share of a punch that shows at `t`: it eases from one turning point to the next, each weaker than the last.
float PunchShare(float t, int swings, float elasticity) {
    // With 5 swings and elasticity 1 the turning points are 0, 1, -0.8, 0.6, -0.4 and 0. Both ends
    // are 0, so the punch finishes where it began.
    const auto turningPoint = [=](int i) {
        if (i <= 0 || i >= swings) return 0.f;
        const float strength = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
        return i % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    const float position = t * static_cast<float>(swings);
    const int swing = FloorToInt(position);
    return Lerp(turningPoint(swing), turningPoint(swing + 1), Evaluate(Ease::OutQuad, position - swing));
}

Tween Punch(Target object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 punch, float seconds,
            int vibrato, float elasticity) {
    // At least 2, because with a single swing both turning points would be 0 and nothing would
    // move. A `vibrato` of 10 over half a second gives 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto starter = [=]() -> Motion {
        const Vec3 start = (*object.*get)();
        return {[=](float t) { (*object.*set)(start + punch * PunchShare(t, swings, elasticity)); }};
    };
    // `PunchShare` already eases each swing, so the tween as a whole runs evenly.
    return Start(*object, seconds, starter).SetEase(Ease::Linear);
}

}  // namespace

Tween Start(const Owner& target, float seconds, Starter starter) {
    auto& tweens = SystemOf<TweenSystem>().tweens;
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(target, seconds, std::move(starter))));
}

// Has no length until steps are added. The ease bends the time at which the steps are shown, so it
// is linear to let them run at their own pace.
Tween Chain(const Owner& owner) { return Start(owner, 0, nullptr).SetEase(Ease::Linear); }

// A tween without motion whose completion is the call. The owner is also the target, so if it is
// destroyed first, the call never runs.
Tween DelayedCall(const Owner& owner, float realSeconds, Tween::Call call) {
    return Start(owner, realSeconds, nullptr).InRealTime().OnComplete(owner, std::move(call));
}

// Tweens are only marked as killed here, not removed, so the indices stay valid. Those started by
// completion calls lie past `count` and are left alone.
void Kill(const Owner& target, bool complete) {
    const auto& tweens = SystemOf<TweenSystem>().tweens;
    // By index: killing a tween with completion may start others.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (tweens[i]->target.Get() == target.lifeline.Get() && !tweens[i]->inChain) Tween(tweens[i]).Kill(complete);
    }
}

// Paused tweens don't count. Nor do steps of a chain, which stay in the list until the system's
// next pass: the chain answers for its own target only.
bool IsTweening(const Owner& target) {
    return std::ranges::any_of(SystemOf<TweenSystem>().tweens, [&](const auto& tween) {
        return tween->target.Get() == target.lifeline.Get() && !tween->inChain && Tween(tween).IsPlaying();
    });
}

Tween Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> report) {
    return To(
        target, [from] { return from; }, std::move(report), to, seconds);
}

Tween Move(Target object, Vec3 position, float seconds, Space space) {
    const auto set = [=](Vec3 next) { Place(space, *object, next); };
    return To(
        *object, [=] { return PositionIn(space, *object); }, set, position, seconds);
}

Tween MoveX(Target object, float x, float seconds, Space space) { return MoveAlong(0, object, x, seconds, space); }
Tween MoveY(Target object, float y, float seconds, Space space) { return MoveAlong(1, object, y, seconds, space); }

Tween Rotate(Target object, Quat rotation, float seconds, Space space) {
    return Start(*object, seconds, [=] { return Turning(object, rotation, space); });
}

// `Shortest` goes through a quaternion, which can't hold full turns. `Beyond360` blends the three
// angles instead, so going from 0 to 720 makes two turns.
Tween Rotate(Target object, Vec3 degrees, float seconds, Space space, TurnMode mode) {
    if (mode == TurnMode::Shortest) return Rotate(object, Euler(degrees), seconds, space);
    const auto set = [=](Vec3 next) { Orient(space, *object, Euler(next)); };
    return To(
        *object, [=] { return ToEuler(RotationIn(space, *object)); }, set, degrees, seconds);
}

// The direction is taken once, when the tween begins, so later movement of the object doesn't
// change the end rotation.
Tween LookAt(Target object, Vec3 point, float seconds) {
    return Start(*object, seconds, [=] {
        const Vec3 direction = Normalized(point - object->GetPosition());
        // A zero direction gives nothing to look along, so the present rotation becomes the end
        // and the object doesn't turn.
        return Turning(object, direction == kZero ? object->GetRotation() : LookRotation(direction), Space::World);
    });
}

Tween Scale(Target object, Vec3 scale, float seconds) {
    const auto set = [=](Vec3 next) { object->SetLocalScale(next); };
    return To(
        *object, [=] { return object->GetLocalScale(); }, set, scale, seconds);
}

Tween Jump(Target object, Vec3 position, float height, int jumps, float seconds, Space space) {
    const auto starter = [=]() -> Motion {
        const Vec3 start = PositionIn(space, *object);
        const auto apply = [=](float t) {
            // The share of the current jump. The height 4 * h * arc * (1 - arc) is 0 at both ends
            // and `height` in the middle: with 2 jumps, `t` = 0.25 gives arc 0.5, the first peak.
            const float arc = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
            Place(space, *object, LerpUnclamped(start, position, t) + kUp * (4 * height * arc * (1 - arc)));
        };
        return {apply, distance(start, position)};
    };
    return Start(*object, seconds, starter).SetEase(Ease::Linear);
}

Tween FollowPath(Target object, std::vector<Vec3> points, float seconds, PathShape shape, Space space) {
    return Start(*object, seconds, [=, points = std::move(points)]() -> Motion {
        std::vector<Vec3> route = points;
        // The route begins where the object is when the tween begins. With no points given, this
        // is the only one and the object stays there.
        route.insert(route.begin(), PositionIn(space, *object));
        if (shape == PathShape::Smooth) route = Smoothed(route);
        float total = 0;
        // Measured after smoothing, on the same pieces that `PointAlong` walks, so equal shares of
        // `t` cover equal lengths.
        for (size_t i = 1; i < route.size(); ++i) total += distance(route[i - 1], route[i]);
        // An ease that overshoots 1 is held at the last point.
        return {[=](float t) { Place(space, *object, t >= 1 ? route.back() : PointAlong(route, t * total)); }, total};
    });
}

Tween PunchScale(Target object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, &Transform::GetLocalScale, &Transform::SetLocalScale, punch, seconds, vibrato, elasticity);
}

}  // namespace fennick::Tweens
