/*
 * Reads and raises the stored upgrade levels, taking the limits from the dig data; nothing here
 * charges a price, so the caller has to collect it first.
 */
#include "game/house/digging/digger_upgrade.h"

#include "engine/scene/schema.h"
#include "game/house/digging/d_digging.h"

namespace fennick {

CONTENT_TYPE(DiggerUpgrade);

void DiggerUpgrade::Describe(Schema<DiggerUpgrade>& schema) {
    schema.Required("data", &DiggerUpgrade::data);
    schema.Required("arrUpgrades", &DiggerUpgrade::arrUpgrades);
}

// With maxLevel 3, a stored 2 becomes 3, and a further call writes nothing.
void DiggerUpgrade::IncreaseLevel(TypeDigUpgrade type) {
    const int level = GetLevelUpgrade(type);
    if (level < GetInfoDigUpgrade(type).maxLevel) BriselDataManager::SetLevelDigUpgrade(type, level + 1);
}

const InfoDigUpgrade& DiggerUpgrade::GetInfoDigUpgrade(TypeDigUpgrade type) const {
    return data->GetInfoDigUpgrade(type);
}

}  // namespace fennick
