/*
 * Checks the role groups, the draw-without-repeat bags, the tried-role bits and the difficulty
 * curve on small inputs, then cross-checks the loaded assets against one another. The asset tests
 * walk the roles or the shop tabs and ask the icons, records and wheel slots whether they agree.
 * Adding a role or a shop item therefore means updating several assets together.
 */
#include <set>

#include "game/data/level_difficulty.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/shop/data_lucky_wheel.h"
#include "game/data/shop/data_shop_skin.h"
#include "game/data/shop/data_texture.h"
#include "game/data/shop/data_texture_skin.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace fennick {

namespace {

using GameData = GameTest;
using testing::ElementsAre;

// Scans past both ends of the expected numbers, from -1 to 40, so a group test that lets in an
// unlisted number shows up as an extra element.
std::vector<int> NumbersWhere(bool (*test)(Role)) {
    std::vector<int> numbers;
    for (int number = -1; number <= 40; ++number) {
        if (test(Role{number})) numbers.push_back(number);
    }
    return numbers;
}

TEST(Roles, FallIntoTheirGroups) {
    EXPECT_THAT(NumbersWhere(EnumUti::IsPropTeam), ElementsAre(0, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(NumbersWhere(EnumUti::IsAdult), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(NumbersWhere(EnumUti::IsFamily), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(NumbersWhere(EnumUti::IsHuman), ElementsAre(15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 35));
    EXPECT_THAT(NumbersWhere(EnumUti::IsGunner), ElementsAre(17, 19, 20, 21, 22, 26, 35));
}

TEST_F(GameData, BagsAndDecksRepeatNothingUntilEmpty) {
    const auto countDistinct = [](int draws, auto draw) {
        std::set<decltype(draw())> drawn;
        for (int i = 0; i < draws; ++i) drawn.insert(draw());
        return drawn.size();
    };
    RoleData role;
    role.weaponUsers.resize(3);
    // One draw and then a reset leaves the killer bag full whatever state it was in. Without that,
    // a run of 12 could straddle a refill and hold a repeat.
    EnumUti::RandomKillerRole();
    EnumUti::ResetKillerRole();
    // Three rounds prove the refill too: a run has as many distinct values as draws only if it
    // starts on a full bag and empties it exactly.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(countDistinct(12, EnumUti::RandomKillerRole), 12);
        EXPECT_EQ(countDistinct(6, EnumUti::RandomAdultRole), 6);
        EXPECT_EQ(countDistinct(3, [&] { return role.GetIdWeaponRandom(); }), 3);
    }
}

TEST_F(GameData, TriedRolesAreBits) {
    EnumUti::SetTriedRole(Role::Mommy);
    EnumUti::SetTriedRole(Role::Vector);
    // The tried roles are stored as one integer, here 8 + 4 + 1 = 13, so changing a role's bit
    // would change the meaning of existing saves.
    EXPECT_EQ(Preferences::GetInt("TriedRole"), 0b1101);
    EXPECT_THAT(EnumUti::GetToTryRoleList(), ElementsAre(Role::Daddy, Role::Grandma, Role::Police, Role::Sister));
}

TEST(Difficulty, GrowsFromLevelTwoUpToItsCap) {
    // Level 0 does not fall below the base of 10, level 2 adds one step for 12, and by level 5 the
    // steps would pass 13, so the cap holds.
    const LevelDifficulty::LevelStats stats{.value = 10, .increasingValue = 2, .maxValue = 13};
    EXPECT_THAT((std::array{stats.GetValue(0), stats.GetValue(1), stats.GetValue(2), stats.GetValue(5)}),
                ElementsAre(10, 10, 12, 13));
}

TEST_F(GameData, EveryRoleHasAnIconAndARecordThatSuitsItsWeapon) {
    // Roles are offered side by side, so no two may look alike.
    const std::vector<Ref<Texture>>& icons = Assets::Load<DataTexture>("icons")->ListIconRoles;
    EXPECT_EQ(icons.size(), EnumValues<Role>().size());
    EXPECT_EQ(std::set(icons.begin(), icons.end()).size(), icons.size());
    for (const Role role : EnumValues<Role>()) {
        SCOPED_TRACE(ToString(role));
        const Ref<RoleData> record = Assets::Load<RoleData>("roles#" + ToString(role));
        EXPECT_TRUE(record->speed > 0 && record->maxHP > 0 && !record->skill.empty());
        // Compares both ways: a gunner needs a GunData record, and a role outside that group must
        // not have one.
        EXPECT_EQ(static_cast<bool>(record.As<GunData>()), EnumUti::IsGunner(role));
        if (EnumUti::IsAdult(role)) {
            EXPECT_GT(record.As<ConeFOVData>()->GetCoolDownInterval(), 0);
        }
    }
}

TEST_F(GameData, EveryShopItemHasAnIconAndCanBeHad) {
    const Ref<DataShopSkin> shop = Assets::Load<DataShopSkin>("shop");
    const Ref<DataTexture> icons = Assets::Load<DataTexture>("icons");
    const auto& slots = Assets::Load<DataLuckyWheel>("rewards#wheel")->ListDataRewrds;
    const auto check = [&](const std::vector<DataShop>& tab, TypeGift kind, auto iconOf) {
        for (const DataShop& item : tab) {
            SCOPED_TRACE(fmt::format("{} {}", kind, item.idSkin));
            // Kind and number must both match, so a hat slot does not count for a pet with the
            // same number.
            const auto isPrize = [&](const auto& slot) { return slot.Type == kind && slot.IdType == item.idSkin; };
            EXPECT_TRUE(std::invoke(iconOf, *icons, item.idSkin));
            EXPECT_EQ(item.typeUnlock.Has(TypeUnlockSkin::SPIN), std::ranges::any_of(slots, isPrize));
            EXPECT_EQ(item.typeUnlock.Has(TypeUnlockSkin::COIN), item.numberCoinUnlock > 0);
            EXPECT_EQ(item.typeUnlock.Has(TypeUnlockSkin::VIDEO), item.numberVideoUnlock > 0);
        }
        // The number just past the tab must have no icon, which catches icons left without an
        // item.
        EXPECT_FALSE(std::invoke(iconOf, *icons, static_cast<int>(tab.size())));
    };
    check(shop->listDataShopHats, TypeGift::HAT, &DataTexture::GetIconHat);
    check(shop->listDataShopSkins, TypeGift::SKIN, &DataTexture::GetIconSkin);
    check(shop->listDataShopPets, TypeGift::PET, &DataTexture::GetIconPet);
    EXPECT_TRUE(icons->GetIconSkill(-1));
    EXPECT_EQ(Assets::Load<DataTextureSkin>("skins")->skinTextures.size(), shop->listDataShopSkins.size());
}

}  // namespace

}  // namespace fennick
