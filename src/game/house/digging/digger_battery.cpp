/*
 * Keeps the battery's charge, stores it and tells listeners about it. Spending and recharging both
 * go through AddEnergy, which limits, reports and saves the charge in one place. Initialize must
 * come first: until then maxEnergy is 0, and AddEnergy would clamp any charge to 0 and store that.
 */
#include "game/house/digging/digger_battery.h"

#include "engine/scene/schema.h"
#include "game/house/digging/d_digging.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_notify.h"

namespace fennick {

CONTENT_TYPE(DiggerBattery);

void DiggerBattery::Describe(Schema<DiggerBattery>& schema) {
    schema.Required("data", &DiggerBattery::data);
    schema.Field("OnUpdateEnergyPercent", &DiggerBattery::OnUpdateEnergyPercent);
}

void DiggerBattery::Initialize() {
    maxEnergy = data->MaxEnergy();
    if (BriselDataManager::IsFirstTimeBattery()) {
        BriselDataManager::SetFirstTimeBattery();
        currentEnergy = maxEnergy;
        BriselDataManager::SetBatteryEnergy(currentEnergy);
    } else {
        currentEnergy = BriselDataManager::GetBatteryEnergy();
    }
    Report();
}

// An empty battery size reports 0 instead of dividing by zero.
void DiggerBattery::Report() { OnUpdateEnergyPercent.Raise(maxEnergy > 0 ? currentEnergy / maxEnergy : 0); }

void DiggerBattery::AddEnergy(float energy) {
    currentEnergy = std::clamp(currentEnergy + energy, 0.f, maxEnergy);
    Report();
    BriselDataManager::SetBatteryEnergy(currentEnergy);
}

bool DiggerBattery::IsEnoughEnergy() const { return currentEnergy >= data->GetEnergyPerDig(); }

void DiggerBattery::ConsumeEnergyPerDig() {
    // Callers should ask IsEnoughEnergy first. With too little left, the clamp in AddEnergy just
    // stops at 0 and the dig goes ahead underpaid.
    const float cost = data->GetEnergyPerDig();
    Log::Error("ENERGY CONSUMED: {}", cost);
    AddEnergy(-cost);
}

int DiggerBattery::GetPriceToFullRecharge() const {
    if (maxEnergy <= 0) return 0;
    // The cast drops the fraction: with 125 of 500 left and a full price of 10, 7.5 becomes 7.
    return static_cast<int>((maxEnergy - currentEnergy) / maxEnergy * data->PriceToFullyCharged());
}

void DiggerBattery::FullRecharge() {
    const int price = GetPriceToFullRecharge();
    UiBrain& screens = *UiBrain::Instance;
    if (price <= 0) return screens.uiNotify->Notify("FULLY CHARGED!");
    if (BriselDataManager::GetCookie() < price) return screens.uiNotify->Notify("NOT ENOUGH MONEY!");
    screens.uiCurrency->AddCookieWithoutAnim(-price);
    // Adding a whole battery is enough from any charge, since AddEnergy cuts off the excess.
    AddEnergy(maxEnergy);
}

}  // namespace fennick
