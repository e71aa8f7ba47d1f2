#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/assets.h"
#include "engine/terrain/voxel_terrain.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

class OreObject;
class ShovelObject;
class Texture;

/// A kind of ore: what the bag shows of it, and what it sells for.
class D_OreType : public DataAsset {
public:
    static void Describe(Schema<D_OreType>& schema);

    Ref<Texture> icon;
    std::string name;
    /// Cookies.
    int sellPrice = 0;
};

/// How often a kind of ore turns up in a floor, as a weight.
struct InfoOreInFloor {
    static void Describe(Schema<InfoOreInFloor>& schema);

    Ref<D_OreType> typeOre;
    int chance = 0;
};

/// Which ores a floor of soil holds, and how many.
class D_DigFloor : public DataAsset {
public:
    static void Describe(Schema<D_DigFloor>& schema);

    const std::vector<InfoOreInFloor>& Ores() const { return arrOres; }
    /// From the least, included, to the most, left out.
    int GetTotalOresInFloor() const;
    int GetMaxNumberOfOresInFloor() const { return maxNumberOfOreInFloor; }
    /// Each kind as likely as its weight.
    Ref<D_OreType> GetRandomOre();
    /// Lists each kind as many times as its weight. Loading runs it.
    void AutoConfig();

    int minNumberOfOreInFloor = 0;
    int maxNumberOfOreInFloor = 10;
    std::vector<InfoOreInFloor> arrOres;

private:
    std::vector<Ref<D_OreType>> pool;
};

/// A floor of ores, at a depth below the spawner's centre.
struct DigFloor {
    static void Describe(Schema<DigFloor>& schema);

    float depth = 0;
    /// How far above and below the depth its ores lie, in all.
    float height = 0;
    /// Only for telling the floors apart while they are laid out.
    Color color;
    Ref<D_DigFloor> data;
};

/// One of the upgrades that the dig shop sells, level by level.
struct InfoDigUpgrade {
    static void Describe(Schema<InfoDigUpgrade>& schema);

    std::string name;
    Ref<Texture> icon;
    int maxLevel = 5;
    /// By level, from 0 to `maxLevel`.
    std::vector<float> bonusEachLevel;
    /// By the level that is reached now.
    std::vector<int> priceToLevelUp;
};

/// Everything that digging is tuned by: the brush, the battery, the shovels, the upgrades and the ores.
class D_Digging : public DataAsset {
public:
    static void Describe(Schema<D_Digging>& schema);

    const std::vector<DigFloor>& ArrayDepth() const { return arrDepth; }
    int PriceToFullyCharged() const { return priceToFullyCharged; }
    float MaxEnergy() const { return maxEnergy; }
    float Opacity() const { return digOpacity; }
    float Size() const { return digSize; }
    TerrainBrush BrushType() const { return brushType; }
    float ShovelRespawnTime() const { return shovelRespawnTime; }

    const InfoDigUpgrade& GetInfoDigUpgrade(TypeDigUpgrade type) const { return dictUpgrade.at(type); }
    /// The last shovel serves the levels beyond the list.
    Ref<ShovelObject> GetShovel(int level) const;
    Ref<OreObject> GetOre(const Ref<D_OreType>& type) const { return dictOres.at(type); }
    /// The battery upgrade at most halves the cost of a dig.
    float GetEnergyPerDig() const;
    /// The stored level's bonus of an upgrade.
    float GetBonus(TypeDigUpgrade type) const;

    float digOpacity = 0;
    float digSize = 0;
    TerrainBrush brushType = TerrainBrush::Sphere;
    float shovelRespawnTime = 120;
    float maxEnergy = 500;
    float baseEnergyPerDig = 40;
    int priceToFullyCharged = 10;
    std::vector<Ref<ShovelObject>> shovels;
    std::map<TypeDigUpgrade, InfoDigUpgrade> dictUpgrade;
    std::vector<DigFloor> arrDepth;
    std::map<Ref<D_OreType>, Ref<OreObject>> dictOres;

private:
    void Check() const;
};

}  // namespace fennick
