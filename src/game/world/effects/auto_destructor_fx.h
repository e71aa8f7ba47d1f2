#pragma once

#include "engine/scene/component.h"

namespace fennick {

class ParticleEffect;

/// Puts a pooled effect back in its pool as soon as its particles are spent.
class AutoDestructorFX : public Component {
public:
    static void Describe(Schema<AutoDestructorFX>& schema);

private:
    void OnCreate() override;
    void OnFinished();

    Ref<ParticleEffect> effect;
};

}  // namespace fennick
