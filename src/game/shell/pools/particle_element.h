#pragma once

#include "game/shell/pools/poolable_behaviour.h"

namespace fennick {

class ParticleEffect;

/// A pooled effect that plays when it is switched on, and goes back to its manager once it has finished.
class ParticleElement : public PoolableBehaviour {
public:
    static void Describe(Schema<ParticleElement>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    Sequence ReturnWhenFinished();

    Ref<ParticleEffect> particle;
    /// Seconds.
    float extraWaitTime = 0;
};

}  // namespace fennick
