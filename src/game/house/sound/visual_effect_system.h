#pragma once

#include <map>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

/// A kind of effect. Each asset is one kind.
class D_TypeVfx : public DataAsset {};

/// The template of each kind of effect.
class D_VisualEffect : public DataAsset {
public:
    static void Describe(Schema<D_VisualEffect>& schema);

    /// Raises an error for a kind that is not listed.
    Ref<SceneObject> GetEffectPrefab(const Ref<D_TypeVfx>& effect) const;
    Ref<SceneObject> GetHitEffectPrefab() const { return GetEffectPrefab(typeFxHit); }

private:
    std::map<Ref<D_TypeVfx>, Ref<SceneObject>> dictEffectPrefabs;
    Ref<D_TypeVfx> typeFxHit;
};

/// Spawns one-shot effects in the world. Each one's `FxController` takes it away again.
class VisualEffectSystem : public Component {
public:
    static inline Ref<VisualEffectSystem> Instance;

    static void Describe(Schema<VisualEffectSystem>& schema);

    Ref<SceneObject> SpawnFx(const Ref<D_TypeVfx>& typeEffect, Vec3 position, Quat rotation = kNoRotation);
    Ref<SceneObject> SpawnFxHit(Vec3 position, Quat rotation = kNoRotation);

    Ref<D_VisualEffect> data;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
