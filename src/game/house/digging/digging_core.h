#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace fennick {

class D_Digging;
class DiggerBattery;
class DiggerInventory;
class DiggerShovel;
class DiggerUpgrade;
class OreSpawner;
class VoxelTerrain;

/// Digging in the garden: one dig at a time with the shovel that the pet holds, paid for from the battery.
class DiggingCore : public Component {
public:
    static inline Ref<DiggingCore> Instance;

    static void Describe(Schema<DiggingCore>& schema);

    /// The interaction manager calls this once, as the house starts.
    void Initialize();
    /// Takes the shovel's poke and recall, unless a shovel's are taken already.
    void InitializeEvents(Callback onStart, Callback onReset);
    void ToggleInitiliazeEvent(bool isOn) { isInitializeEvent = isOn; }
    /// Digs where the pet looks, unless a dig is under way or cooling down.
    void Dig();
    /// The brush size, with the shovel upgrade.
    float GetDigSize() const;
    bool IsDigging() const { return runningDig != 0; }

    const Ref<OreSpawner>& Spawner() const { return oreSpawner; }
    const Ref<DiggerInventory>& Inventory() const { return inventory; }
    const Ref<DiggerUpgrade>& Upgrader() const { return upgrader; }
    const Ref<DiggerBattery>& Battery() const { return battery; }
    const Ref<DiggerShovel>& ShovelController() const { return shovelController; }
    const Ref<D_Digging>& Data() const { return data; }

    Event<> OnDigSucceed;

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void FinishDig();

    Ref<SceneObject> _camera;
    Ref<VoxelTerrain> digRuntime;
    float cooldown = 0.1f;
    LayerMask whatIsDiggable;
    /// What hides the soil from the shovel.
    LayerMask whatBlocksDigging;
    Ref<DiggerShovel> shovelController;
    Ref<DiggerBattery> battery;
    Ref<DiggerUpgrade> upgrader;
    Ref<DiggerInventory> inventory;
    Ref<OreSpawner> oreSpawner;
    Ref<D_Digging> data;

    float currentTimer = 0;
    bool inCooldown = false;
    std::uint64_t runningDig = 0;
    Callback OnDigReset;
    Callback OnDigStart;
    bool isInitializeEvent = false;
};

}  // namespace fennick
