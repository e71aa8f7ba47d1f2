#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class UiEnergyBar;

/// How much energy the pet has, and how it goes.
class D_EnergySystem : public DataAsset {
public:
    static constexpr float baseEnergy = 500;
    /// Each second.
    static constexpr float deaccelerateRate = 1;
    /// The share of a full tank that a plain revive gives.
    static constexpr float reviveEnergyRate = 0.3f;
};

/// Drains the pet's energy during play, and makes it faint when none is left.
class EnergySystem : public Component {
public:
    static void Describe(Schema<EnergySystem>& schema);
    static inline Ref<EnergySystem> Instance;

    void AddEnergy(float amount) { currentEnergy += amount; }
    void ToggleIsDeaccelerate(bool isOn) { isDeaccelerate = isOn; }
    void Revive();
    void FullRevive();

    Ref<D_EnergySystem> data;
    /// Food can take it above a full tank.
    float currentEnergy = 0;
    /// Whether the drain is on.
    bool isDeaccelerate = true;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { currentEnergy = data->baseEnergy; }
    void OnFrame() override;

    Ref<UiEnergyBar> uiEnergyBar;
};

}  // namespace fennick
