#pragma once

#include <vector>

#include "base/color.h"
#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace fennick {

NAMED_ENUM(Space, World, Local);
/// `Beyond360` runs each angle from its reading (0 to 360) to the value given, however many turns that is.
NAMED_ENUM(TurnMode, Shortest, Beyond360);
enum class PathShape { Straight, Smooth };

/// Makes tweens: `Tweens::Move(door, top, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { Ring(); });`
namespace Tweens {

/// A tween that has begun: how to show it at an eased progress, and how far it goes (for `BySpeed`).
struct Motion {
    std::function<void(float)> apply;
    float distance = 0;
};
using Starter = std::function<Motion()>;

/// The general form. `starter` is called once, when the tween begins.
Tween Start(const Owner& target, float seconds, Starter starter);
Tween Chain(const Owner& owner);
/// Counts real time, and goes on while its owner is hidden.
Tween DelayedCall(const Owner& owner, float realSeconds, Tween::Call call);

/// Ends the tweens whose target this is. Those inside a chain belong to the chain.
void Kill(const Owner& target, bool complete = false);
bool IsTweening(const Owner& target);

/// Any value that can be blended, through a getter and a setter.
template <class T, class Get, class Set>
Tween To(const Owner& target, Get get, Set set, T end, float seconds) {
    return Start(target, seconds, [=]() -> Motion {
        const T start = get();
        float distance = 0;
        if constexpr (requires { glm::distance(start.x, end.x); }) distance = glm::distance(start, end);
        if constexpr (std::is_arithmetic_v<T>) distance = std::abs(end - start);
        return {[=](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); }, distance};
    });
}

/// Reports a number as it runs from one value to another.
Tween Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> report);

/// A field of the target: `Tweens::Field(music, &AudioSource::volume, 0, 1.5f)`.
template <class T, class V, class C>
Tween Field(const Ref<T>& target, V C::*field, std::type_identity_t<V> end, float seconds) {
    V* const value = &(*target.*field);
    return To(
        target, [value] { return *value; }, [value](const V& next) { *value = next; }, end, seconds);
}

/// For whatever has an `alpha` or a `color`.
template <class T>
Tween Fade(const Ref<T>& target, float alpha, float seconds) {
    if constexpr (requires { target->alpha; }) {
        return Field(target, &T::alpha, alpha, seconds);
    } else {
        float* const value = &target->color.a;
        return To(
            target, [value] { return *value; }, [value](float next) { *value = next; }, alpha, seconds);
    }
}
template <class T>
Tween Tint(const Ref<T>& target, Color color, float seconds) {
    return Field(target, &T::color, color, seconds);
}
template <class T>
Tween Fill(const Ref<T>& target, float amount, float seconds) {
    return Field(target, &T::fillAmount, amount, seconds);
}

// The target of these is the object.
using Target = const Ref<SceneObject>&;

Tween Move(Target object, Vec3 position, float seconds, Space space = Space::World);
/// Leaves the other two coordinates to others.
Tween MoveX(Target object, float x, float seconds, Space space = Space::World);
Tween MoveY(Target object, float y, float seconds, Space space = Space::World);
Tween Rotate(Target object, Quat rotation, float seconds, Space space = Space::World);
Tween Rotate(Target object, Vec3 degrees, float seconds, Space space = Space::World,
             TurnMode mode = TurnMode::Shortest);
Tween LookAt(Target object, Vec3 point, float seconds);
Tween Scale(Target object, Vec3 scale, float seconds);
inline Tween Scale(Target object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }
/// Travels at an even pace unless eased, in arcs of this height.
Tween Jump(Target object, Vec3 position, float height, int jumps, float seconds, Space space = Space::World);
/// From where the object is through each point, at an even pace along the way.
Tween FollowPath(Target object, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight,
                 Space space = Space::World);

// A punch swings out by `punch` and dies away to where it began, `vibrato` swings a second. With `elasticity` 1 it
// swings as far the other way, with 0 only back to the start.
Tween PunchScale(Target object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace Tweens
}  // namespace fennick
