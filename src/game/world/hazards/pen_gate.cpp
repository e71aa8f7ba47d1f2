/*
 * Makes a gate's leaf follow its blocker by polling the blocker's layer every frame. The last
 * state seen is kept in shut, so a swing and its sound start only on a frame where the layer's
 * answer changes.
 */
#include "game/world/hazards/pen_gate.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {

CONTENT_TYPE(PenGate);

void PenGate::Describe(Schema<PenGate>& schema) {
    schema.Required("blocker", &PenGate::blocker);
    schema.Required("leaf", &PenGate::leaf);
    schema.Field("openAngle", &PenGate::openAngle);
    schema.Field("swingTime", &PenGate::swingTime);
    schema.Field("audioSource", &PenGate::audioSource);
}

void PenGate::OnFirstFrame() {
    // The level opens in the lobby, before any countdown: the gate starts open, without a sound.
    shut = blocker->Object().GetLayer() == 0;
    Swing(shut, 0);
}

void PenGate::OnFrame() {
    const bool blocks = blocker->Object().GetLayer() == 0;
    if (blocks == shut) return;
    shut = blocks;
    Swing(shut, swingTime);
    if (audioSource) audioSource->Play();
}

void PenGate::Swing(bool toShut, float seconds) {
    const Vec3 euler = leaf->GetLocalEuler();
    // Only y turns; x and z keep the leaf's present tilt.
    const Vec3 target(euler.x, toShut ? 0 : openAngle, euler.z);
    // Zero seconds, as on the first frame, sets the pose at once with no tween.
    if (seconds <= 0) {
        leaf->SetLocalEuler(target);
        return;
    }
    Tweens::Rotate(leaf, target, seconds, Space::Local).SetEase(Ease::OutCubic);
}

}  // namespace fennick
