/*
 * Ties an effect's life to its particles: creation subscribes to the stop signal, and that signal
 * hands the object to SimplePool.
 */
#include "game/world/effects/auto_destructor_fx.h"

#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CONTENT_TYPE(AutoDestructorFX);

void AutoDestructorFX::Describe(Schema<AutoDestructorFX>&) {}

void AutoDestructorFX::OnCreate() {
    effect = Object().Find<ParticleEffect>();
    // Without a ParticleEffect no stop signal could ever come.
    if (!effect) throw Error("an effect that returns itself needs a ParticleEffect beside it");
    effect->onStopped.Add(this, &AutoDestructorFX::OnFinished);
}

void AutoDestructorFX::OnFinished() { SimplePool::Despawn(Object()); }

}  // namespace fennick
