#pragma once

#include "engine/scene/component.h"

namespace fennick {

class ParticleEffect;

/// Flashes claw marks and slaps across the screen.
class UiVisualEffector : public Component {
public:
    static void Describe(Schema<UiVisualEffector>& schema);

    void PlayClawSlashRight();
    void PlayClawSlashLeft();
    void PlaySlapHit();

private:
    Ref<ParticleEffect> fxClawRight;
    Ref<ParticleEffect> fxClawLeft;
    Ref<ParticleEffect> fxSlapHit;
};

}  // namespace fennick
