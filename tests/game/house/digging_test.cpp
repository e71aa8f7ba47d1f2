/*
 * Runs the digging rules inside the shipped house, overwriting table values so that the expected
 * numbers can be worked out by hand. The tests that need the house call StartAtHome first, then
 * reach the battery, bag and shovel through DiggingCore. Upgrade levels, cookies and charge go
 * through BriselDataManager, so a test sets them there and reads the effect from the digging
 * objects. The floor test works on a D_DigFloor of its own and starts no house.
 */
#include "engine/render/camera.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/digger_battery.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digger_shovel.h"
#include "game/house/digging/digging_core.h"
#include "game/house/hints/hint_indicator.h"
#include "game/house/hints/hint_provider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/shovel_object.h"
#include "support/house_test.h"

namespace fennick {
namespace {

/// The rules of digging, in the shipped house, with the numbers of each case put into its table.
class Digging : public HouseTest {
protected:
    // The save is written during construction, ahead of any StartAtHome, so that the house starts
    // from it.
    Digging() { SaveReturningPlayer(4); }

    // These helpers dereference the current instance, so call them after StartAtHome.
    static DiggingCore& Core() { return *DiggingCore::Instance; }
    static D_Digging& Data() { return *Core().Data(); }
    static DiggerBattery& Battery() { return *Core().Battery(); }
    static DiggerInventory& Bag() { return *Core().Inventory(); }

    // Replaces the upgrade's table entry with a single level and then stores level 1. Index 0 of
    // the bonuses is the state without the upgrade, so the given bonus is the one in force.
    void SetBonus(TypeDigUpgrade type, float bonus) {
        Data().dictUpgrade[type] = {.name = "test", .maxLevel = 1, .bonusEachLevel = {0, bonus}, .priceToLevelUp = {1}};
        BriselDataManager::SetLevelDigUpgrade(type, 1);
    }

    // The returned Ref does not own the ore; the static list does. Holding each ore by unique_ptr
    // keeps its address fixed while the list grows, and the list being static keeps it alive after
    // the test body ends.
    static Ref<D_OreType> MakeOre(int price) {
        auto ore = std::make_unique<D_OreType>();
        ore->sellPrice = price;
        ores.push_back(std::move(ore));
        return ores.back().get();
    }

    void ExpectToast(const std::string& text) {
        RunFrames(2);
        EXPECT_TRUE(player.Sees(text)) << text;
    }

    static inline std::vector<std::unique_ptr<D_OreType>> ores;
};

TEST_F(Digging, TheBatteryUpgradeAtMostHalvesTheCostOfADig) {
    StartAtHome();
    Data().baseEnergyPerDig = 40;
    // A bonus of 0.3 takes 12 off 40 and leaves 28. At 0.8 the cost would drop to 8, but the
    // reduction stops at one half, so it stays 20.
    for (const auto& [bonus, cost] : {std::pair{0.f, 40.f}, {0.3f, 28.f}, {0.5f, 20.f}, {0.8f, 20.f}}) {
        SetBonus(TypeDigUpgrade::Battery, bonus);
        EXPECT_FLOAT_EQ(Data().GetEnergyPerDig(), cost) << "bonus " << bonus;
    }
}

TEST_F(Digging, AFullBatteryLastsTwelveDigsAndTheThirteenthIsRefused) {
    StartAtHome();
    Data().baseEnergyPerDig = 40;
    Battery().AddEnergy(Battery().MaxEnergy());
    // The arithmetic below depends on this maximum: twelve digs at 40 use 480 of 500 and leave 20.
    // It is fatal because the later numbers mean nothing otherwise.
    ASSERT_EQ(Battery().MaxEnergy(), 500);
    for (int dig = 0; dig < 12; ++dig) {
        ASSERT_TRUE(Battery().IsEnoughEnergy()) << "dig " << dig;
        Battery().ConsumeEnergyPerDig();
    }
    EXPECT_FLOAT_EQ(Battery().Energy(), 20);
    EXPECT_FLOAT_EQ(BriselDataManager::GetBatteryEnergy(), 20) << "the charge is stored";
    // With 20 left and 40 needed, the dig is turned down before it starts: the toast appears and
    // no digging state is entered.
    Core().Dig();
    ExpectToast("NOT ENOUGH ENERGY!! RECHARGE YOUR BATTERY");
    EXPECT_FALSE(Core().IsDigging());
}

TEST_F(Digging, ARechargeCostsWhatIsMissingAndRefusesWhenFullOrUnaffordable) {
    StartAtHome();
    Data().priceToFullyCharged = 10;
    struct Case {
        float energy;
        int cookies;
        int price;
        const char* toast;
    };
    // Half the charge missing costs half of 10. At 499.9 the missing part costs a fraction of a
    // cookie, which comes to 0 and counts as full. An empty battery costs the whole 10, more than
    // the 3 cookies held.
    for (const Case& test :
         {Case{250, 20, 5, nullptr}, Case{499.9f, 20, 0, "FULLY CHARGED!"}, Case{0, 3, 10, "NOT ENOUGH MONEY!"}}) {
        // Emptying first makes the next call set an exact charge, whatever the previous case left
        // behind. Cookies are likewise brought to the wanted number by adding the difference.
        Battery().AddEnergy(-Battery().MaxEnergy());
        Battery().AddEnergy(test.energy);
        BriselDataManager::AddCookie(test.cookies - BriselDataManager::GetCookie());
        EXPECT_EQ(Battery().GetPriceToFullRecharge(), test.price) << test.energy;
        Battery().FullRecharge();
        if (test.toast) {
            ExpectToast(test.toast);
            // A refusal must leave both sides alone: no charge gained and no cookies taken.
            EXPECT_FLOAT_EQ(Battery().Energy(), test.energy);
            EXPECT_EQ(BriselDataManager::GetCookie(), test.cookies);
        } else {
            EXPECT_FLOAT_EQ(Battery().Energy(), Battery().MaxEnergy());
            EXPECT_EQ(BriselDataManager::GetCookie(), test.cookies - test.price);
        }
    }
}

TEST_F(Digging, TheBagHoldsItsCapacityWithTheBonusAndSellsForTheSumOfItsOres) {
    StartAtHome();
    Bag().capacity = 10;
    SetBonus(TypeDigUpgrade::Inventory, 2.9f);
    // 10 plus 2.9 is 12.9, and the fraction is dropped, since a bag cannot hold part of an ore.
    EXPECT_EQ(Bag().GetCapacity(), 12);

    int sales = 0;
    Bag().onSell.Add(&Bag(), [&] { ++sales; });
    const int cookies = BriselDataManager::GetCookie();
    Bag().Sell();
    EXPECT_EQ(sales, 0) << "an empty bag sells nothing";
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);

    const Ref<D_OreType> ore = MakeOre(4);
    Bag().AddItem(ore, 2);
    // Adding the same ore again raises its stack instead of making a second one: 2 + 1 = 3 ores at
    // 4 cookies each sell for 12.
    Bag().AddItem(ore, 1);
    ASSERT_EQ(Bag().listItemInInventory.size(), 1u) << "one stack a kind";
    EXPECT_EQ(Bag().GetItemQuantity(), 3);
    EXPECT_EQ(Bag().GetValueOfCurrentItem(), 12);
    Bag().Sell();
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + 12);
    EXPECT_TRUE(Bag().IsEmpty());
}

TEST_F(Digging, OnlySoilInSightIsDug) {
    StartAtHome();
    SceneObject& eye = Camera::GetMain()->Object();
    const Vec3 soil = ObjectAt("Pastimes/Digging/Bed/Soil")->GetPosition();
    const auto digFromAbove = [&] {
        eye.SetPosition(soil + Vec3(0, 6, 0));
        // Looking straight down is parallel to the usual up direction, so forward is passed as the
        // up vector to keep the rotation defined.
        eye.SetForward(-kUp, kForward);
        Core().Dig();
        return Core().IsDigging();
    };
    EXPECT_TRUE(digFromAbove());
    // The first dig has to end before the second try, or IsDigging would still be true from it and
    // the wall check would fail for the wrong reason.
    ASSERT_TRUE(RunUntil([] { return !Core().IsDigging(); }));
    RunSeconds(0.2f);

    // The roof lies 3 above the soil and the eye 6 above, so it cuts the line of sight midway. The
    // doubled braces are literal braces in the format string.
    LoadYaml(fmt::format("- {{name: Roof, layer: Wall, at: [{}, {}, {}], BoxCollider: {{size: [3, 0.2, 3]}}}}", soil.x,
                         soil.y + 3, soil.z));
    EXPECT_FALSE(digFromAbove()) << "a dig through a wall";
}

TEST_F(Digging, AFloorBuriesFromItsLeastUpToButNotItsMostAndPicksKindsByWeight) {
    D_DigFloor floor;
    floor.minNumberOfOreInFloor = 2;
    floor.maxNumberOfOreInFloor = 5;
    const Ref<D_OreType> common = MakeOre(1);
    const Ref<D_OreType> rare = MakeOre(9);
    floor.arrOres = {{common, 3}, {rare, 1}};
    floor.AutoConfig();

    std::set<int> counts;
    int rares = 0;
    constexpr int kDraws = 400;
    for (int draw = 0; draw < kDraws; ++draw) {
        counts.insert(floor.GetTotalOresInFloor());
        rares += floor.GetRandomOre() == rare;
    }
    // The upper bound is exclusive: a least of 2 and a most of 5 give 2, 3 or 4. With 400 draws,
    // missing one of the three by chance is practically impossible.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
    // Weights 3 and 1 give the rare ore a quarter of the draws, about 100 of 400. The margin of 40
    // is over four standard deviations, so chance alone hardly ever fails this.
    EXPECT_NEAR(rares, kDraws / 4.0, kDraws / 10.0);
}

TEST_F(Digging, ANewShovelTakesTheOldOnesPlaceInTheHintsAndAtItsSpot) {
    StartAtHome();
    DiggerShovel& shovels = *Core().ShovelController();
    const Ref<ShovelObject> old = shovels.currentShovel;
    const InteractionTags tags = old->Object().FindChild("Dug")->Find<MiniTaskTrigger>()->arrTagInteraction;
    // Moves the old shovel off its spot, so the position check at the end shows that the new one
    // is placed at the spot and not where the old one lay.
    old->Object().MoveBy({3, 0, 3});
    // The level is stored before UpgradeShovel runs, so the swap happens with the new level in
    // place.
    BriselDataManager::SetLevelDigUpgrade(TypeDigUpgrade::Shovel, 1);
    shovels.UpgradeShovel();

    // Asked at once, before the old one is gone from the scene.
    HintProvider& hints = *FennickLevelManager::Instance->hintProvider;
    hints.ShowHint(tags, 10);
    std::vector<Ref<InteractableObject>> hinted;
    for (const Ref<HintIndicator>& indicator : hints.activeIndicators)
        hinted.push_back(indicator->targetHintObject.interactObject);
    EXPECT_THAT(hinted, testing::Contains(Ref<InteractableObject>(shovels.currentShovel)));
    EXPECT_THAT(hinted, testing::Not(testing::Contains(Ref<InteractableObject>(old))));

    // Removal takes effect over the next frames. Afterwards the Ref to the old shovel tests false,
    // while currentShovel must point to a live one.
    RunFrames(2);
    EXPECT_FALSE(old);
    ASSERT_TRUE(shovels.currentShovel);
    EXPECT_LT(distance(shovels.currentShovel->GetPosition(), ObjectAt("Pastimes/Digging/ShovelSpot")->GetPosition()),
              0.5f);
}

}  // namespace
}  // namespace fennick
