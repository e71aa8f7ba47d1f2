/*
 * Turns a glTF animation into a clip whose channels each hold the times and values of one property
 * of one node. ImportClip picks the channels that the model can use, and ReadKeys loads and checks
 * the keys of each. Cubic keys are resampled by SampleCubic before MirrorKeys brings them into our
 * handedness. That order matters, because MirrorKeys takes every group of numbers for a plain
 * value and would normalise tangents as if they were rotations.
 */
#include <glm/gtc/vec1.hpp>
#include <glm/gtx/spline.hpp>

#include "engine/model/gltf.h"

namespace fennick::Gltf {
namespace {

using Property = ClipChannel::Property;

constexpr float kCubicSamplesPerSecond = 30;
// Keeps a long gap between two keys from filling memory. It takes effect when keys are more than
// 10 seconds apart.
constexpr float kMaxSamplesBetweenKeys = 300;

std::optional<Property> PropertyOf(const std::string& path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    if (path == "weights") return Property::ShapeWeights;
    return std::nullopt;
}

// Counts the numbers in one plain key. Shape weights have one for each shape of the node's mesh. A
// node without a mesh gives 0, which ReadKeys then refuses, because an accessor is never empty.
size_t GetKeyWidth(Property property, const Model& model, int node) {
    if (property != Property::ShapeWeights) return property == Property::Rotation ? 4 : 3;
    const int mesh = model.nodes[node].mesh;
    return mesh < 0 ? 0 : model.meshes[mesh]->shapeNames.size();
}

/// Replaces keys of (in-tangent, value, out-tangent) by plain keys that are close enough together to blend linearly.
void SampleCubic(ClipChannel& channel, size_t width) {
    const std::vector<float> times = std::exchange(channel.times, {});
    const std::vector<float> stored = std::exchange(channel.values, {});
    enum Piece { In, Value, Out };
    // Each key stores three groups of `width` numbers: with a width of 3, the out-tangent of key 2
    // starts at (2 * 3 + 2) * 3 = 24.
    const auto at = [&](size_t key, Piece piece, size_t i) { return glm::vec1(stored[(key * 3 + piece) * width + i]); };

    for (size_t key = 0; key < times.size(); ++key) {
        // The last key is its own successor, so its span is 0 and it yields one sample, which is
        // its exact value.
        const size_t next = std::min(key + 1, times.size() - 1);
        const float span = times[next] - times[key];
        // A span of 0.5 seconds gives 15 samples, at t = 0 to 14/15. The next key adds the end
        // point itself.
        const int samples = CeilToInt(std::clamp(span * kCubicSamplesPerSecond, 1.f, kMaxSamplesBetweenKeys));
        for (int sample = 0; sample < samples; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samples);
            channel.times.push_back(times[key] + span * t);
            for (size_t i = 0; i < width; ++i) {
                // Tangents are stored per second, so they are scaled by the span to fit a t that
                // runs from 0 to 1.
                channel.values.push_back(glm::hermite(at(key, Value, i), at(key, Out, i) * span, at(next, Value, i),
                                                      at(next, In, i) * span, t)
                                             .x);
            }
        }
    }
}

void MirrorKeys(ClipChannel& channel) {
    std::vector<float>& values = channel.values;
    if (channel.property == Property::Position) {
        for (size_t i = 0; i < values.size(); i += 3) values[i] = -values[i];
    } else if (channel.property == Property::Rotation) {
        for (size_t i = 0; i < values.size(); i += 4) {
            // The file stores x, y, z, w, but the constructor takes w first. Normalising is needed
            // after cubic sampling, which does not keep the length at 1.
            const Quat key = Mirrored(glm::normalize(Quat(values[i + 3], values[i], values[i + 1], values[i + 2])));
            std::ranges::copy(std::array{key.x, key.y, key.z, key.w}, &values[i]);
        }
    }
}

void ReadKeys(const File& file, const tinygltf::AnimationSampler& sampler, size_t width, ClipChannel& channel) {
    channel.stepped = sampler.interpolation == "STEP";
    channel.times = Read<float>(file, sampler.input);
    if (!std::ranges::is_sorted(channel.times)) throw Error("the keys of a clip are out of order");

    // glTF stores weights as single numbers: 2 keys for 5 shapes are 10 elements of width 1.
    const bool scalar = channel.property == Property::ShapeWeights;
    channel.values = ReadNumbers(file, sampler.output, scalar ? 1 : static_cast<int>(width));
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    // Four cubic rotation keys must have 4 * 4 * 3 = 48 numbers.
    if (channel.values.size() != channel.times.size() * width * (cubic ? 3 : 1)) {
        throw Error("a clip has {} numbers for {} keys", channel.values.size(), channel.times.size());
    }
    if (cubic) SampleCubic(channel, width);
    MirrorKeys(channel);
}

}  // namespace

ModelClip ImportClip(const File& file, const tinygltf::Animation& source, const Model& model,
                     const std::vector<int>& nodeIndices) {
    ModelClip clip{.name = source.name.empty() ? fmt::format("Clip{}", model.clips.size()) : source.name};
    for (const tinygltf::AnimationChannel& given : source.channels) {
        const std::optional<Property> property = PropertyOf(given.target_path);
        if (!property || given.target_node < 0) continue;
        const int node = Item(nodeIndices, given.target_node, "node");
        // The node is in the file but not in the imported scene, so there is nothing to animate.
        if (node < 0) continue;

        ClipChannel channel{.node = node, .property = *property};
        ReadKeys(file, Item(source.samplers, given.sampler, "sampler"), GetKeyWidth(*property, model, node), channel);
        // The keys are sorted and there is at least one, so the last one is the channel's end.
        clip.seconds = std::max(clip.seconds, channel.times.back());
        clip.channels.push_back(std::move(channel));
    }
    return clip;
}

}  // namespace fennick::Gltf
