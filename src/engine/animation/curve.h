#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/tween/ease.h"

namespace fennick {

class ContentNode;

/// One property over time. Unless a key says otherwise, it flows smoothly through the keys without overshooting them.
class Curve {
public:
    /// Takes `property` from those keys of `list` that give it. With `loops`, ends that meet join without slowing down.
    static Curve Read(const ContentNode& list, std::string_view property, bool loops);

    bool IsEmpty() const { return keys.empty(); }
    /// Holds the first value before the first key, and the last after the last.
    Vec3 At(float seconds) const;
    Vec3 AtOr(float seconds, Vec3 fallback) const { return IsEmpty() ? fallback : At(seconds); }

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
        // How the curve arrives at this key.
        std::optional<Ease> ease;
        bool cut = false;
    };

    static Vec3 FindSlope(const Key& before, const Key& arrival, const Key& departure, const Key& after);

    std::vector<Key> keys;
};

/// The local pose of one thing over time, from a list of `{time, at, turn, look, scale, alpha, ease, cut}`.
struct PoseCurve {
    enum class Space { Solid, Flat };

    /// In flat space `at` and `scale` have two numbers, `turn` is one angle, and there is `alpha` in place of `look`.
    static PoseCurve Read(const ContentNode& keys, Space space, bool loops = false);

    bool Turns() const { return !turn.IsEmpty() || !look.IsEmpty(); }
    Quat GetRotation(float time) const;

    Curve at, turn, look, scale, alpha;
    float seconds = 0;
};

}  // namespace fennick
