#pragma once

#include "game/shell/made_on_first_use.h"
#include "game/shell/pools/particle_element.h"
#include "game/shell/pools/poolable_stacks.h"

namespace fennick {

/// Reuses particle effects by their identifier. It goes with its scene.
class SimpleParticleManager : public MadeOnFirstUse<SimpleParticleManager> {
public:
    static constexpr char kAddress[] = "System/PfSimpleParticleManager";

    /// A copy of the effect, playing. The caller places it.
    Ref<ParticleElement> Get(const Ref<ParticleElement>& element);
    void Return(const Ref<ParticleElement>& element);

private:
    PoolableStacks cachedParticle;
};

}  // namespace fennick
