/*
 * Lends out particle effects, which come back through Return when they have finished.
 */
#include "game/shell/pools/simple_particle_manager.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(SimpleParticleManager);

Ref<ParticleElement> SimpleParticleManager::Get(const Ref<ParticleElement>& element) {
    const Ref<ParticleElement> taken = cachedParticle.Pop(element).As<ParticleElement>();
    // For a reused effect this runs ParticleElement's OnEnable, which plays it again and starts
    // the wait for its return.
    taken->SetActive(true);
    return taken;
}

void SimpleParticleManager::Return(const Ref<ParticleElement>& element) {
    element->SetActive(false);
    cachedParticle.Push(*element);
}

}  // namespace fennick
