/*
 * Plays its child effect each time it is switched on, then hands itself back to the particle
 * manager, so whoever asked for it need not return it.
 */
#include "game/shell/pools/particle_element.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "game/shell/pools/simple_particle_manager.h"

namespace fennick {

CONTENT_TYPE(ParticleElement);

void ParticleElement::Describe(Schema<ParticleElement>& schema) {
    schema.Extends<PoolableBehaviour>();
    schema.Field("extraWaitTime", &ParticleElement::extraWaitTime);
}

void ParticleElement::OnCreate() { particle = Object().FindInChildren<ParticleEffect>(); }

void ParticleElement::OnEnable() {
    particle->Play();
    Run(ReturnWhenFinished());
}

Sequence ParticleElement::ReturnWhenFinished() {
    // An effect that keeps playing never gets past this wait, and so never returns to the manager.
    co_await Until([this] { return !particle->IsPlaying(); });
    co_await Seconds(extraWaitTime);
    SimpleParticleManager::GetInstance()->Return(this);
}

}  // namespace fennick
