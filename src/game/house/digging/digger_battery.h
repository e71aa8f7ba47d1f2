#pragma once

#include "engine/scene/component.h"

namespace fennick {

class D_Digging;

/// The shovel's battery. Each dig spends from it, and only a paid recharge fills it again.
class DiggerBattery : public Component {
public:
    static void Describe(Schema<DiggerBattery>& schema);

    /// Fills it on the very first run, and otherwise takes up the stored charge.
    void Initialize();
    /// Shows a toast in place of a recharge that is not needed or cannot be paid for.
    void FullRecharge();
    /// Cookies, in proportion to what is missing.
    int GetPriceToFullRecharge() const;
    /// Kept between empty and full, and stored.
    void AddEnergy(float energy);
    bool IsEnoughEnergy() const;
    void ConsumeEnergyPerDig();

    float Energy() const { return currentEnergy; }
    float MaxEnergy() const { return maxEnergy; }

    Ref<D_Digging> data;
    /// With the charge as a fraction of full.
    Event<float> OnUpdateEnergyPercent;

private:
    void Report();

    float currentEnergy = 0;
    float maxEnergy = 0;
};

}  // namespace fennick
