#pragma once

#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

class Texture;

/// The icons of the shop and of the reward screens.
class DataTexture : public DataAsset {
public:
    static void Describe(Schema<DataTexture>& schema);

    // Empty for an id that has no icon.
    Ref<Texture> GetIconHat(int id) const;
    Ref<Texture> GetIconSkin(int id) const;
    Ref<Texture> GetIconPet(int id) const;
    /// No skill (-1) shows as the first.
    Ref<Texture> GetIconSkill(int id) const;
    Ref<Texture> GetIconKey(bool isActive) const { return ListIconSprKey.at(isActive ? 0 : 1); }

    /// By `Role`.
    std::vector<Ref<Texture>> ListIconRoles;
    Ref<Texture> IconCoin;
    Ref<Texture> IconCoinLuckyWheel;

private:
    std::vector<Ref<Texture>> ListIconHats;
    std::vector<Ref<Texture>> ListIconSkins;
    std::vector<Ref<Texture>> ListIconPets;
    std::vector<Ref<Texture>> ListIconSkills;
    std::vector<Ref<Texture>> ListIconSprKey;
};

}  // namespace fennick
