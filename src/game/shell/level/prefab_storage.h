#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class BloodController;
class CollectibleParameter;
class DiePoser;
class PetController;
class Sky;
class WeaponPicker;

/// The surroundings of a map.
struct MapEnvironment {
    static void Describe(Schema<MapEnvironment>& schema);

    Ref<Sky> skybox;
};

/// The scene's store of shared templates and effects. Pooled objects live under it.
class PrefabStorage : public Component {
public:
    static inline Ref<PrefabStorage> Instance;

    static void Describe(Schema<PrefabStorage>& schema);

    /// One of `fxObjectsBreak`, at random.
    Ref<SceneObject> GetFXObjectBreak() const;

    std::vector<Ref<SceneObject>> Hats;
    std::vector<MapEnvironment> MapEnvironments;
    std::vector<Ref<PetController>> Pets;
    Ref<CollectibleParameter> Key;
    Ref<WeaponPicker> weaponPicker;
    Ref<BloodController> bloodController;
    Ref<SceneObject> KillerSlash;
    Ref<SceneObject> Pillow;
    Ref<SceneObject> SleepFX;
    Ref<SceneObject> KissesFX;
    std::vector<Ref<SceneObject>> fxObjectsBreak;
    Ref<SceneObject> fxExplodeAll;
    Ref<SceneObject> fxDisappear;
    Ref<SceneObject> fxCoinSplash;
    Ref<SceneObject> StealthBox;
    Ref<SceneObject> navMeshBridge;
    /// The pose left by a death whose killer's role has none.
    Ref<DiePoser> DefaultDiePoser;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
