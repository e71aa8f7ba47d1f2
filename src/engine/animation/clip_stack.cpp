#include "engine/animation/clip_stack.h"

namespace fennick {
namespace {

/// The events after `from`, up to and including where the playback is now.
void CollectEvents(const Playback& playback, double from, std::vector<std::string_view>& calls) {
    if (!playback.state || playback.state->events.empty()) return;
    const int firstPass = playback.loops ? std::max(FloorToInt(from), 0) : 0;
    const int lastPass = playback.loops ? FloorToInt(playback.progress) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& [progress, call] : playback.state->events) {
            const double due = pass + static_cast<double>(progress);
            if (due > from && due <= playback.progress) calls.push_back(call);
        }
    }
}

}  // namespace

void ClipStack::Push(const Playback& playback) {
    Layer layer{playback, mixer.Bind(playback.clip)};
    // There is nothing to fade from before the first pose.
    if (!hasPosed) layer.fadeSeconds = 0;
    if (layer.fadeSeconds <= 0) layers.clear();
    // While time stands still, layers that never showed would pile up.
    if (!layers.empty() && layers.back().GetWeight() == 0) layers.pop_back();
    layers.push_back(layer);
}

void ClipStack::Clear() {
    layers.clear();
    hasPosed = false;
}

void ClipStack::Advance(float seconds, std::vector<std::string_view>& calls) {
    for (Layer& layer : layers) {
        // An event at the very start counts too.
        const double from = std::exchange(layer.started, true) ? layer.progress : std::nextafter(layer.progress, -1.0);
        layer.progress += seconds * std::max(layer.speed, 0.f) / layer.clip.GetSeconds();
        layer.age += seconds;
        CollectEvents(layer, from, calls);
    }
    for (auto layer = layers.end(); layer != layers.begin();) {
        if ((--layer)->GetWeight() < 1) continue;
        layers.erase(layers.begin(), layer);
        break;
    }
}

void ClipStack::Pose() {
    for (const Layer& layer : layers) {
        const double share = layer.loops ? layer.progress - std::floor(layer.progress) : std::min(layer.progress, 1.0);
        mixer.Mix(layer.boundClip, static_cast<float>(share) * layer.clip.GetSeconds(), layer.GetWeight());
    }
    mixer.Apply();
    hasPosed = true;
}

}  // namespace fennick
