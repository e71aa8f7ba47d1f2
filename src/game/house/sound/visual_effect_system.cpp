/*
 * Spawns effects at a place in the world from templates looked up by kind. VisualEffectSystem asks
 * its D_VisualEffect asset for the template, then spawns it and returns the new object.
 */
#include "game/house/sound/visual_effect_system.h"

#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"

namespace fennick {

CONTENT_TYPE(D_TypeVfx);
CONTENT_TYPE(D_VisualEffect);
CONTENT_TYPE(VisualEffectSystem);

void D_VisualEffect::Describe(Schema<D_VisualEffect>& schema) {
    schema.Required("dictEffectPrefabs", &D_VisualEffect::dictEffectPrefabs);
    schema.Required("typeFxHit", &D_VisualEffect::typeFxHit);
    // Run for its error alone: a hit kind without a template fails at load, not at the first hit.
    // Other kinds are looked up when they are spawned.
    schema.AfterLoad(&D_VisualEffect::GetHitEffectPrefab);
}

Ref<SceneObject> D_VisualEffect::GetEffectPrefab(const Ref<D_TypeVfx>& effect) const {
    // Uses find because operator[] would insert an empty entry for an unknown kind, and is not
    // allowed in a const method.
    const auto found = dictEffectPrefabs.find(effect);
    if (found == dictEffectPrefabs.end()) throw Error("there is no template for the effect {}", effect->address);
    return found->second;
}

void VisualEffectSystem::Describe(Schema<VisualEffectSystem>& schema) {
    schema.Required("data", &VisualEffectSystem::data);
}

Ref<SceneObject> VisualEffectSystem::SpawnFx(const Ref<D_TypeVfx>& typeEffect, Vec3 position, Quat rotation) {
    return Spawn(data->GetEffectPrefab(typeEffect), {.position = position, .rotation = rotation});
}

Ref<SceneObject> VisualEffectSystem::SpawnFxHit(Vec3 position, Quat rotation) {
    return Spawn(data->GetHitEffectPrefab(), {.position = position, .rotation = rotation});
}

}  // namespace fennick
