#pragma once

#include "engine/scene/component.h"

namespace fennick {

class D_Digging;
class FennickLevelManager;
class InteractManager;
class ShovelObject;
class Text;

/// Puts the shovel of the current level at its spot, brings it back when it has been left lying, and swaps it for a
/// better one.
class DiggerShovel : public Component {
public:
    static void Describe(Schema<DiggerShovel>& schema);

    void Initialize();
    /// Replaces the shovel by that of the stored level, at the spot.
    void UpgradeShovel();

    Ref<ShovelObject> currentShovel;

private:
    void OnFrame() override;
    void SpawnShovel();
    void SetHinted(bool on) const;

    Ref<SceneObject> objRespawnTime;
    Ref<Text> txtRespawnTime;
    Ref<D_Digging> data;
    Ref<SceneObject> spawnPos;
    float currentTimer = 0;
    Ref<InteractManager> interactManager;
    Ref<FennickLevelManager> levelManager;
};

}  // namespace fennick
