#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

class D_Digging;
struct InfoDigUpgrade;

/// The upgrades on offer in the dig shop, and their stored levels.
class DiggerUpgrade : public Component {
public:
    static void Describe(Schema<DiggerUpgrade>& schema);

    /// Stops at the table's last level.
    void IncreaseLevel(TypeDigUpgrade type);
    int GetLevelUpgrade(TypeDigUpgrade type) const { return BriselDataManager::GetLevelDigUpgrade(type); }
    const InfoDigUpgrade& GetInfoDigUpgrade(TypeDigUpgrade type) const;
    const std::vector<TypeDigUpgrade>& availableUpgrades() const { return arrUpgrades; }

    Ref<D_Digging> data;
    std::vector<TypeDigUpgrade> arrUpgrades;
};

}  // namespace fennick
