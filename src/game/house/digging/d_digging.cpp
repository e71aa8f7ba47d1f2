/*
 * Loads the tuning data for digging and answers questions about it. Loading builds each floor's
 * weighted pool of ores and checks the upgrade tables and ore templates, so mistakes in content
 * stop there and not in the middle of a dig. Bonuses combine this data with the upgrade level kept
 * by BriselDataManager, which is read anew on each call, so a new level counts at once.
 */
#include "game/house/digging/d_digging.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/house/digging/ore_object.h"
#include "game/household/objects/shovel_object.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

CONTENT_TYPE(D_OreType);
CONTENT_TYPE(D_DigFloor);
CONTENT_TYPE(D_Digging);

void D_OreType::Describe(Schema<D_OreType>& schema) {
    schema.Required("icon", &D_OreType::icon);
    schema.Required("name", &D_OreType::name);
    schema.Required("sellPrice", &D_OreType::sellPrice);
}

void InfoOreInFloor::Describe(Schema<InfoOreInFloor>& schema) {
    schema.Required("typeOre", &InfoOreInFloor::typeOre);
    schema.Required("chance", &InfoOreInFloor::chance);
}

void D_DigFloor::Describe(Schema<D_DigFloor>& schema) {
    schema.Field("minNumberOfOreInFloor", &D_DigFloor::minNumberOfOreInFloor);
    schema.Field("maxNumberOfOreInFloor", &D_DigFloor::maxNumberOfOreInFloor);
    schema.Required("arrOres", &D_DigFloor::arrOres);
    schema.AfterLoad(&D_DigFloor::AutoConfig);
}

int D_DigFloor::GetTotalOresInFloor() const { return Random::Range(minNumberOfOreInFloor, maxNumberOfOreInFloor); }

Ref<D_OreType> D_DigFloor::GetRandomOre() {
    // The shuffle reorders the pool but leaves the odds alone, since they rest on how many copies
    // each kind has.
    ListUlti::Shuffle(pool);
    return ListUlti::GetRandom(pool);
}

void D_DigFloor::AutoConfig() {
    // Clearing first lets this run again after the ores change without doubling the weights.
    pool.clear();
    // Weights of 3 and 1 make a pool of four entries, so the first kind comes up three times in
    // four. A negative weight counts as 0, because the insert needs a count that is not below
    // zero.
    for (const InfoOreInFloor& ore : arrOres) pool.insert(pool.end(), std::max(ore.chance, 0), ore.typeOre);
    if (pool.empty()) throw Error("a floor needs an ore with a chance above 0");
}

void DigFloor::Describe(Schema<DigFloor>& schema) {
    schema.Required("depth", &DigFloor::depth);
    schema.Field("height", &DigFloor::height);
    schema.Field("color", &DigFloor::color);
    schema.Required("data", &DigFloor::data);
}

void InfoDigUpgrade::Describe(Schema<InfoDigUpgrade>& schema) {
    schema.Required("name", &InfoDigUpgrade::name);
    schema.Required("icon", &InfoDigUpgrade::icon);
    schema.Field("maxLevel", &InfoDigUpgrade::maxLevel);
    schema.Required("bonusEachLevel", &InfoDigUpgrade::bonusEachLevel);
    schema.Required("priceToLevelUp", &InfoDigUpgrade::priceToLevelUp);
}

void D_Digging::Describe(Schema<D_Digging>& schema) {
    schema.Field("digOpacity", &D_Digging::digOpacity);
    schema.Field("digSize", &D_Digging::digSize);
    schema.Field("brushType", &D_Digging::brushType);
    schema.Field("shovelRespawnTime", &D_Digging::shovelRespawnTime);
    schema.Field("maxEnergy", &D_Digging::maxEnergy);
    schema.Field("baseEnergyPerDig", &D_Digging::baseEnergyPerDig);
    schema.Field("priceToFullyCharged", &D_Digging::priceToFullyCharged);
    schema.Field("shovels", &D_Digging::shovels);
    schema.Field("dictUpgrade", &D_Digging::dictUpgrade);
    schema.Field("arrDepth", &D_Digging::arrDepth);
    schema.Field("dictOres", &D_Digging::dictOres);
    schema.AfterLoad(&D_Digging::Check);
}

void D_Digging::Check() const {
    for (const auto& [type, info] : dictUpgrade) {
        // Level 0 has a bonus too, so a maxLevel of 5 needs exactly 6 bonuses. Prices are paid to
        // leave a level, so 5 are enough, and extra ones are let through.
        if (std::ssize(info.bonusEachLevel) != info.maxLevel + 1) {
            throw Error("the {} upgrade needs {} bonuses, one for each level from 0", type, info.maxLevel + 1);
        }
        if (std::ssize(info.priceToLevelUp) < info.maxLevel) {
            throw Error("the {} upgrade needs {} prices, one for each level below the last", type, info.maxLevel);
        }
    }
    for (const DigFloor& floor : arrDepth) {
        for (const InfoOreInFloor& ore : floor.data->Ores()) {
            // GetOre looks templates up with at(), which throws for a missing key. Checking every
            // ore of every floor here, even one of weight 0, brings that failure forward to
            // loading.
            if (!dictOres.contains(ore.typeOre)) throw Error("the ore {} has no template", ore.typeOre->name);
        }
    }
}

Ref<ShovelObject> D_Digging::GetShovel(int level) const {
    if (shovels.empty()) throw Error("there is no shovel");
    // With three shovels, level 7 gives the one at index 2, and a negative level gives the first.
    return shovels.at(std::clamp(level, 0, static_cast<int>(shovels.size()) - 1));
}

float D_Digging::GetBonus(TypeDigUpgrade type) const {
    const auto found = dictUpgrade.find(type);
    // An upgrade that content leaves out gives no bonus, so callers can add the result without
    // checking for it.
    if (found == dictUpgrade.end()) return 0;
    const std::vector<float>& bonuses = found->second.bonusEachLevel;
    const int level = BriselDataManager::GetLevelDigUpgrade(type);
    return bonuses.empty() ? 0 : bonuses.at(std::clamp(level, 0, static_cast<int>(bonuses.size()) - 1));
}

float D_Digging::GetEnergyPerDig() const {
    constexpr float kMostSaving = 0.5f;
    // The bonus is a fraction saved. At a base of 40, a bonus of 0.3 costs 28, and 0.8 is capped
    // at 0.5 and costs 20.
    return baseEnergyPerDig * (1 - std::min(GetBonus(TypeDigUpgrade::Battery), kMostSaving));
}

}  // namespace fennick
