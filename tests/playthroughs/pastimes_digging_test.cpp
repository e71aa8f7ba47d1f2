/*
 * Plays the digging pastime from the garden: grabbing the shovel, climbing into the bed, digging
 * up and selling an ore, buying upgrades, flying out by jetpack and losing the shovel by a throw.
 * The shovel comes first each time, since digging and the flight home are offered while it is in
 * the paw. Heights of the ground are measured by a ray and compared before and after, also across
 * a restart. The two jetpack tests share one climb and one landing check and differ in whether the
 * save already owns the jetpack.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digger_shovel.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/ore_object.h"
#include "game/house/digging/ore_spawner.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/shovel_object.h"
#include "support/pastime_steps.h"
#include "support/pastimes_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

/// Where a ray straight down meets the soil, or the lawn under it.
float GroundHeightAt(Vec3 spot) {
    // The ray starts at height 10 and is 20 long, so it covers everything down to -10. Only the
    // two named layers stop it; things on other layers are passed through.
    const auto hit = Physics::CastRay({{spot.x, 10, spot.z}, -kUp}, 20, {LayerMask::Of({"Digable", "Floor"})});
    // A miss gives minus infinity, which compares as lower than any ground.
    return hit ? hit->point.y : -kInfinity;
}

TEST_F(Pastimes, TheCatDigsUpAnOreSellsItAndTheHoleIsThereAfterARestart) {
    SaveReturningPlayer(4);
    // Both go into the save before the house starts. The cookies help to pay in the shop, and the
    // jetpack level makes the shop show MAX without a purchase.
    BriselDataManager::AddCookie(40);
    BriselDataManager::SetLevelDigUpgrade(TypeDigUpgrade::Jetpack, 1);
    StartAtHome();

    // The shovel lies at the foot of the bed's stair.
    const Ref<ShovelObject> shovel = DiggingCore::Instance->ShovelController()->currentShovel;
    SteerCat().WalkTo(shovel->GetPosition(), 1.5f);
    AimAt(shovel->GetMiddle());
    player.Tap("ContextButtons/Grab");
    RunSeconds(0.5f);
    // The first figure counts the ores carried and the second is the battery's charge. Both are
    // used as evidence further down.
    EXPECT_TRUE(player.Sees("0/6"));
    EXPECT_TRUE(player.Sees("100%"));
    player.CheckLayout();

    // The bed's side hides the soil from the lawn.
    const Vec3 stair = ObjectAt(kStair)->GetPosition();
    SteerCat().WalkTo(stair + Vec3(2.2f, 0, 3.5f), 0.8f);
    // The aim goes below the middle of the soil, so that the line of sight runs into the side of
    // the bed. A dig that got through would cost charge, hence the check for an unchanged 100%.
    AimAt(ObjectAt(kSoil)->GetPosition() + Vec3(0, -2, 0));
    player.Tap("Dig");
    RunSeconds(0.6f);
    EXPECT_TRUE(player.Sees("100%")) << "a dig through the bed's side";

    // Up the stair and across the soil, to stand beside a buried ore.
    SteerCat().WalkTo(stair + Vec3(2.2f, 0, 0), 0.8f);
    const Ref<OreObject> ore = FindShallowOreNear(ObjectAt(kSoil)->GetPosition());
    ASSERT_TRUE(ore);
    // This is the point on the soil's surface, at height 2.8, straight above the ore.
    const Vec3 above{ore->GetPosition().x, 2.8f, ore->GetPosition().z};
    // The cat stops 1.8 short of that point on the side towards the stair, so it looks down at the
    // spot and does not stand on what it digs away.
    StrideTo(*this, above + Normalized(Flat(stair - above)) * 1.8f);
    EXPECT_NEAR(Cat().GetPosition().y, 2.8f, 0.3f);
    const float untouched = GroundHeightAt(above);

    // Each round aims anew, since the view may have shifted, and the loop ends as soon as the ore
    // can be taken. Eight digs without success are caught by the assertion below.
    for (int dig = 0; dig < 8 && !ore->isInteractable; ++dig) {
        AimAt(above);
        player.Tap("Dig");
        RunSeconds(0.6f);
    }
    Screenshot("digging_hole");
    ASSERT_TRUE(ore->isInteractable) << "the ore is still buried";
    // With the surface at 2.8, the ground above the ore has to lie below 2.3 now.
    EXPECT_LT(GroundHeightAt(above), untouched - 0.5f);

    // The id is copied because it is needed after the restart, when this ore object is gone.
    const std::string oreId = ore->id;
    AimAt(ore->GetMiddle());
    player.Tap("Collect");
    RunSeconds(0.5f);
    // The collected ore is only hidden, which is why its type can still be read for the price
    // after the sale.
    EXPECT_FALSE(ore->Object().IsActive());
    EXPECT_TRUE(player.Sees("1/6"));
    Screenshot("digging_hud");

    // Out by the steps and the stair, and round to the dig shop.
    StrideTo(*this, stair + Vec3(-1.6f, 0, 0));
    AimAt(above - Vec3(0, 1, 0));
    Screenshot("digging_pit");
    StrideTo(*this, stair + Vec3(2.4f, 0, 0));
    SteerCat().WalkTo(ObjectAt("Pastimes/Digging/Shop/Zone")->GetPosition(), 0.8f);
    player.Tap("SHOVEL UPGRADE");
    RunSeconds(0.5f);
    Screenshot("digging_shop");
    player.CheckLayout();
    EXPECT_TRUE(player.Sees("MAX")) << "the jetpack is at its last level";
    EXPECT_FALSE(player.CanTouch("Upgrades/4/Buy"));
    // Read just before the sale, so the difference is exactly the price of the one ore carried.
    const int cookies = BriselDataManager::GetCookie();
    player.Tap("Shop/Panel/Ores/Sell");
    RunSeconds(1.5f);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + ore->type->sellPrice);
    EXPECT_TRUE(player.Sees("+ 0"));

    // A bigger shovel takes the place of the one in the paw, back at its spot.
    player.Tap("Upgrades/1/Buy");
    RunSeconds(0.5f);
    Screenshot("digging_upgraded");
    EXPECT_EQ(BriselDataManager::GetLevelDigUpgrade(TypeDigUpgrade::Shovel), 1);
    // The reference turns false once its object is destroyed. The old shovel must be gone, and the
    // paw must not still claim to hold it.
    EXPECT_FALSE(shovel);
    EXPECT_TRUE(InteractManager::Instance->rightHand.IsEmpty());
    // A recharge shows its next price at once.
    const Ref<Text> rechargePrice = At<Text>("Ui/Pastimes/Digging/Shop/Panel/Battery/Recharge/Label");
    // The price is taken from the label itself, so the check holds for whatever charge the digging
    // used up. A label that does not begin with a number makes stoi throw and fails the test.
    const int price = std::stoi(rechargePrice->text);
    EXPECT_GT(price, 0);
    const int beforeRecharge = BriselDataManager::GetCookie();
    player.Tap("Shop/Panel/Battery/Recharge");
    RunSeconds(0.3f);
    EXPECT_EQ(BriselDataManager::GetCookie(), beforeRecharge - price);
    // A full battery has nothing left to charge, so its price falls to 0.
    EXPECT_EQ(rechargePrice->text, "0");
    player.Tap("Shop/Panel/Close");
    RunSeconds(0.5f);
    EXPECT_FALSE(player.CanTouch("Dig")) << "the dig button outlived the shovel";
    EXPECT_FALSE(player.Sees("1/6")) << "the dig screen outlived the shovel";

    // The hole is still there when the game comes back.
    Restart();
    StartAtHome();
    EXPECT_LT(GroundHeightAt(above), untouched - 0.5f);
    // Three units further along z the soil must stand at its old height. A bed that came back
    // lowered as a whole would pass the line above but not this one.
    EXPECT_NEAR(GroundHeightAt(above + Vec3(0, 0, 3)), untouched, 0.1f) << "the soil beside it is untouched";
    // Hidden ores are searched as well, so the collected one has to be missing altogether and not
    // merely switched off.
    const auto ores = DiggingCore::Instance->Spawner()->Object().FindAllInChildren<OreObject>(Search::IncludeHidden);
    EXPECT_FALSE(std::ranges::any_of(ores, [&](const Ref<OreObject>& left) { return left->id == oreId; }))
        << "a collected ore stays collected";
    // An empty list would satisfy the check above without proving anything, so some ores have to
    // be left.
    EXPECT_FALSE(ores.empty());
}

/// From the shipped house's start, up the stair and onto the soil near the middle of the bed, with the shovel.
void ClimbIntoTheBedWithTheShovel(Pastimes& game) {
    // The house must already be running, because the shovel is taken from the live digging core.
    const Ref<ShovelObject> shovel = DiggingCore::Instance->ShovelController()->currentShovel;
    game.SteerCat().WalkTo(shovel->GetPosition(), 1.5f);
    game.AimAt(shovel->GetMiddle());
    game.player.Tap("ContextButtons/Grab");
    game.SteerCat().WalkTo(game.ObjectAt(kStair)->GetPosition() + Vec3(2.2f, 0, 0), 0.8f);
    StrideTo(game, game.ObjectAt(kSoil)->GetPosition(), 1.5f);
}

bool IsOnTheLanding(Pastimes& game) {
    const Vec3 landing = game.ObjectAt("Pastimes/Digging/Jetpack/Landing")->GetPosition();
    // Height is left out of the distance, so a cat still in the air above the landing would count;
    // the callers wait for the controls first.
    return distance(Flat(HouseTest::Cat().GetPosition()), Flat(landing)) < 0.5f;
}

TEST_F(Pastimes, TheJetpackFliesTheCatOutOfThePitForAnAd) {
    SaveReturningPlayer(4);
    StartAtHome();
    ClimbIntoTheBedWithTheShovel(*this);
    EXPECT_TRUE(ObjectAt("Ui/Pastimes/Digging/DigHud/Jetpack/Video")->IsActive());
    player.Tap("Fly home");
    WatchAd(*this);
    // This falls in the middle of the flight after the ad, when the controls have to be away.
    // Their return then marks the landing.
    RunSeconds(1.8f);
    Screenshot("digging_jetpack");
    EXPECT_FALSE(player.CanTouch("Jump")) << "the controls are hidden while it flies";
    WaitForControls();
    EXPECT_TRUE(IsOnTheLanding(*this));
    EXPECT_NEAR(Cat().GetPosition().y, 0, 0.2f);
    EXPECT_TRUE(player.Sees("Fly home")) << "the shovel is still in the paw";
}

TEST_F(Pastimes, AJetpackOfOnesOwnFliesWithoutAnAd) {
    SaveReturningPlayer(4);
    BriselDataManager::SetLevelDigUpgrade(TypeDigUpgrade::Jetpack, 1);
    StartAtHome();
    ClimbIntoTheBedWithTheShovel(*this);
    EXPECT_FALSE(ObjectAt("Ui/Pastimes/Digging/DigHud/Jetpack/Video")->IsActive())
        << "no ad for a jetpack of one's own";
    player.Tap("Fly home");
    WaitForControls();
    EXPECT_TRUE(IsOnTheLanding(*this));
}

TEST_F(Pastimes, AThrownShovelCountsDownAndComesBackToItsSpot) {
    SaveReturningPlayer(4);
    StartAtHome();
    SteerCat().WalkTo({-2, 0, 24}, 1);
    AimAt(ObjectAt("Pastimes/Digging/Shop")->GetPosition() + Vec3(0, 2, 4));
    Screenshot("digging_garden");
    const Ref<ShovelObject> shovel = DiggingCore::Instance->ShovelController()->currentShovel;
    // The spot is read from its marker and not from the shovel, so it stays the same wherever the
    // shovel is thrown.
    const Vec3 spot = ObjectAt("Pastimes/Digging/ShovelSpot")->GetPosition();
    SteerCat().WalkTo(shovel->GetPosition(), 1.5f);
    AimAt(shovel->GetMiddle());
    player.Tap("ContextButtons/Grab");
    AimAt(ObjectAt("Pastimes/Digging/Shop")->GetPosition() + Vec3(0, 3, 0));
    player.Tap("Throw");
    RunSeconds(3);
    // The shovel has to lie clearly away from its spot, or its return below would prove nothing.
    EXPECT_GT(distance(shovel->GetPosition(), spot), 2);
    SteerCat().WalkTo(spot + Vec3(4, 0, -4), 1);
    AimAt(spot + Vec3(-4, 1.5f, 0));
    Screenshot("digging_patch");
    EXPECT_TRUE(ObjectAt("Pastimes/Digging/ShovelSpot/Respawn")->IsActive());
    // The text matches 00:50 to 00:59, so the count must still be in its first ten seconds after
    // the short walk.
    EXPECT_THAT(At<Text>("Pastimes/Digging/ShovelSpot/Respawn/Label")->text, testing::StartsWith("Respawn in:\n00:5"));
    EXPECT_FALSE(player.CanTouch("Dig"));

    // A full minute outlasts the count, whatever was left of it.
    RunSeconds(60);
    EXPECT_LT(distance(shovel->GetPosition(), spot), 1);
    EXPECT_THAT(At<Text>("Pastimes/Digging/ShovelSpot/Respawn/Label")->text, testing::StartsWith("Respawn in:\n00:5"))
        << "the count starts again";
}

}  // namespace
}  // namespace fennick
