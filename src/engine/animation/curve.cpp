/*
 * Reads lists of keys into curves and samples them. Reading gives the inner keys a slope, and
 * sampling bends a smoothstep between two neighbours by those slopes unless the later key sets an
 * ease or a cut. A pose holds five curves from one list, each built from just the keys that
 * mention its property.
 */
#include "engine/animation/curve.h"

#include "engine/animation/written.h"
#include "engine/scene/values.h"

namespace fennick {
namespace {

Vec3 ReadKeyValue(const ContentNode& node) {
    if (node.IsText() && node.GetKey() == "turn") return {0, node.AsFloat(), 0};
    // A flat scale of (2, 3) becomes (2, 3, 1), because a depth of 0 would collapse the matrix.
    if (node.IsList() && node.AsList().size() == 2) return {ReadValue<Vec2>(node), node.GetKey() == "scale" ? 1 : 0};
    return ReadValue<Vec3>(node);
}

}  // namespace

Curve Curve::Read(const ContentNode& list, std::string_view property, bool loops) {
    Curve curve;
    std::vector<Key>& keys = curve.keys;
    for (const ContentNode& entry : list.AsList()) {
        const ContentNode* value = entry.Find(property);
        if (!value) continue;
        Key key{.time = entry["time"].AsFloat(), .value = ReadKeyValue(*value), .cut = ReadOr(entry, "cut", false)};
        if (const ContentNode* ease = entry.Find("ease")) key.ease = ReadValue<Ease>(*ease);
        // Strictly rising times keep the divisions by time differences below away from zero, and
        // the search in At relies on the order.
        if (!keys.empty() && key.time <= keys.back().time) entry.Fail("each key must come later than the one before");
        keys.push_back(key);
    }
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = FindSlope(keys[i - 1], keys[i], keys[i], keys[i + 1]);
    // The last key and the first are the same moment of a loop, so both take the slope across the
    // seam.
    if (loops && keys.size() > 2 && keys.front().value == keys.back().value) {
        keys.front().slope = keys.back().slope = FindSlope(keys.end()[-2], keys.back(), keys[0], keys[1]);
    }
    return curve;
}

Vec3 Curve::FindSlope(const Key& before, const Key& arrival, const Key& departure, const Key& after) {
    if (arrival.cut || after.cut) return kZero;
    const Vec3 in = (arrival.value - before.value) / (arrival.time - before.time);
    const Vec3 out = (after.value - departure.value) / (after.time - departure.time);
    // A cubic overshoots once its end is more than three times as steep as its chord.
    const Vec3 limit = 3.f * glm::min(glm::abs(in), glm::abs(out));
    // Slopes of 2 and 4 average 3, within the limit of 6; 1 and 9 average 5 and are held to 3.
    // Opposite signs give 0, so a peak stays at its key.
    return glm::clamp((in + out) / 2.f, -limit, limit) * Vec3(glm::greaterThan(in * out, kZero));
}

Vec3 Curve::At(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || next->cut) return from.value;

    const float span = next->time - from.time;
    const float t = (seconds - from.time) / span;
    if (next->ease) return LerpUnclamped(from.value, next->value, Evaluate(*next->ease, t));
    // Together with the smoothstep this makes a Hermite cubic. It is zero at both ends, so the
    // keys themselves are met exactly.
    const Vec3 bow = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return LerpUnclamped(from.value, next->value, glm::smoothstep(0.f, 1.f, t)) + bow;
}

PoseCurve PoseCurve::Read(const ContentNode& keys, Space space, bool loops) {
    PoseCurve pose;
    for (const ContentNode& key : keys.AsList()) {
        key.AllowOnly({"time", "at", "turn", "scale", space == Space::Flat ? "alpha" : "look", "ease", "cut"});
        pose.seconds = std::max(pose.seconds, key["time"].AsFloat());
    }
    pose.at = Curve::Read(keys, "at", loops);
    pose.turn = Curve::Read(keys, "turn", loops);
    pose.look = Curve::Read(keys, "look", loops);
    pose.scale = Curve::Read(keys, "scale", loops);
    pose.alpha = Curve::Read(keys, "alpha", loops);
    if (!pose.look.IsEmpty() && pose.at.IsEmpty()) keys.Fail("'look' needs an 'at' to look from");
    return pose;
}

Quat PoseCurve::GetRotation(float time) const {
    const Quat turned = Euler(turn.AtOr(time, kZero));
    return look.IsEmpty() ? turned : LookRotation(look.At(time) - at.At(time)) * turned;
}

}  // namespace fennick
