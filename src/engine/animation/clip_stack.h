#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"

namespace fennick {

/// One clip on its way through an animator.
struct Playback {
    Clip clip;
    /// Whose events it fires; null for a clip that a timeline plays.
    const AnimatorState* state = nullptr;
    bool loops = false;
    float speed = 1;
    /// In passes of the clip. It goes on counting past the end of one that does not loop.
    double progress = 0;
    float fadeSeconds = 0;
};

/// The clips that an animator is playing. Each fades in over the blend of all before it, which play on underneath
/// until they are covered, so a fade that interrupts another causes no jump.
class ClipStack {
public:
    explicit ClipStack(SceneObject& root) : mixer(root) {}

    /// Binds a clip ahead of its use, while the objects are still at rest.
    void Prepare(const Clip& clip) { mixer.Bind(clip); }
    void Push(const Playback& playback);
    void Clear();
    /// The newest; null when nothing plays.
    Playback* GetTop() { return layers.empty() ? nullptr : &layers.back(); }

    /// Adds the calls of the events that were passed, each clip's in their order.
    void Advance(float seconds, std::vector<std::string_view>& calls);
    void Pose();

private:
    struct Layer : Playback {
        float GetWeight() const { return age >= fadeSeconds ? 1 : glm::smoothstep(0.f, fadeSeconds, age); }

        int boundClip = 0;
        float age = 0;
        bool started = false;
    };

    PoseMixer mixer;
    std::vector<Layer> layers;
    bool hasPosed = false;
};

}  // namespace fennick
