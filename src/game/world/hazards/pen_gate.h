#pragma once

#include "engine/scene/component.h"

namespace fennick {

class AudioSource;
class Collider;

/// The gate of the family's pen. It stands shut while its barrier blocks, that is while the barrier is on the default
/// layer, and swings open on its hinge once the barrier steps aside.
class PenGate : public Component {
public:
    static void Describe(Schema<PenGate>& schema);

    bool IsShut() const { return shut; }

    Ref<Collider> blocker;
    /// Turns about its own origin, the hinge.
    Ref<SceneObject> leaf;
    /// Degrees about the hinge when open.
    float openAngle = 100;
    float swingTime = 0.4f;
    /// Plays its clip with every swing.
    Ref<AudioSource> audioSource;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Swing(bool toShut, float seconds);

    bool shut = false;
};

}  // namespace fennick
