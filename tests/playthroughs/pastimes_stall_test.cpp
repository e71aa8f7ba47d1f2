/*
 * Takes the cat to the food stall, the fridge, the robot vacuum and the ball toys, and checks what
 * each gives back. Apart from the purchase that fails, the tests share one path: write the save,
 * set the current task, start the house, play, then collect the task's reward from its popup. Both
 * save steps must come before StartAtHome. Goals, hoops and slides are counted by handlers added
 * before the play begins, and a final count of exactly 1 rules out a miss as well as a double
 * score.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/stall/item_food_shop.h"
#include "game/house/stall/ui_food_shop.h"
#include "game/house/tasks/d_tasks_storage.h"
#include "game/house/tasks/task.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/toys/basket_hoop.h"
#include "game/household/toys/fridge.h"
#include "game/household/toys/soccer_goal.h"
#include "game/household/vacuum/zade_ride_checker.h"
#include "support/pastime_steps.h"
#include "support/pastimes_test.h"

namespace fennick {
namespace {

// Where things stand in the shipped house.
constexpr Vec3 kStallSpawn{21.6f, 0, 34.8f};
// The garden is open from this level on.
constexpr int kGardenLevel = 4;

/// For a save, before the game starts: the task with this description is the one to do.
Ref<Task> SaveAtTask(std::string_view description) {
    const auto& tasks = Assets::Load<D_TasksStorage>("house/tasks")->GetAllTasks();
    // Matches the whole text exactly, and the first match wins if two tasks share a description.
    const auto found =
        std::ranges::find_if(tasks, [&](const Ref<Task>& task) { return task->description == description; });
    // Fails with the missing text, so that a reworded task is not mistaken for a toy that does not
    // work.
    if (found == tasks.end()) throw Error("there is no task '{}'", description);
    // The save holds a position in the storage's list, counted from zero: the third task is stored
    // as 2.
    BriselDataManager::SetCurrentTaskIndex(static_cast<int>(found - tasks.begin()));
    return *found;
}

/// Waits for the task's popup, and takes its reward.
void CollectTheReward(Pastimes& test, const std::string& screenshot) {
    // A failed ASSERT only leaves this helper, not the test that called it. Callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE so that they stop too.
    ASSERT_TRUE(test.player.WaitToSee("TASK DONE!"));
    test.RunSeconds(0.8f);
    test.Screenshot(screenshot);
    test.player.Tap("Continue");
    test.RunSeconds(1.5f);
}

/// The loose food that lies nearest to the point.
Ref<EatableObject> FindFoodNear(Vec3 point, float within) {
    Ref<EatableObject> nearest;
    for (const Ref<EatableObject>& food : Scenes::FindAll<EatableObject>()) {
        const float away = distance(food->GetPosition(), point);
        // Food that is inactive, or exactly at the limit, does not count. With a limit of 2 and
        // foods at 1.5, 0.8 and 2.0, the first is taken, the second replaces it and the third is
        // passed over.
        if (food->Object().IsActive() && away < within &&
            (!nearest || away < distance(nearest->GetPosition(), point))) {
            nearest = food;
        }
    }
    // Empty when nothing lies in range, which is how the test without enough cookies shows that no
    // food came out.
    return nearest;
}

TEST_F(Pastimes, TheStallSellsASnackForCookiesThatTheCatThenEats) {
    constexpr int kSavings = 200;
    SaveReturningPlayer(kGardenLevel);
    const int reward = SaveAtTask("Buy a snack at the stall")->taskRewardInfo.goldEarned;
    // This is added to the balance in the save, so the sums below count on a returning player who
    // starts with no cookies.
    BriselDataManager::AddCookie(kSavings);
    StartAtHome();
    SteerCat().WalkTo(kBeforeTheStall);
    AimAt(kBeforeTheStall + Vec3{3, 2.5f, 0});
    Screenshot("stall_counter");
    player.Tap("SHOP FOOD");
    RunSeconds(0.6f);
    Screenshot("stall_panel");
    player.CheckLayout();
    // The countdown runs on while the panel opens, so either of two neighbouring seconds may be
    // showing.
    EXPECT_TRUE(player.Sees("0h 4m 59s") || player.Sees("0h 4m 58s"));
    EXPECT_FALSE(player.CanTouch("Jump")) << "the controls hide while the stall is open";

    const UiFoodShop& stall = *House().uiBrain->uiFoodShop;
    player.Tap("FoodShop/Panel/Foods/3");
    // The price is read from the current item, so the tap must be known to have chosen this food
    // first.
    ASSERT_EQ(stall.currentItem->Object().name, "3");
    const int price = stall.currentItem->InfoFood()->biscuitPrice;
    player.Tap("FoodShop/Panel/Buy");
    RunSeconds(0.5f);
    // The reward is already in the balance while the popup still waits for its tap. If the food
    // cost 30 and the task paid 50, the 200 would become 220.
    EXPECT_EQ(BriselDataManager::GetCookie(), kSavings - price + reward) << "the food is paid for, and the task pays";
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_task_done"));
    EXPECT_TRUE(player.Sees("SOLD"));
    EXPECT_FALSE(player.CanTouch("FoodShop/Panel/Buy")) << "a sold food cannot be bought twice";
    Screenshot("stall_sold");
    player.Tap("FoodShop/Panel/Foods/1");
    // Being sold belongs to the single food and not to the whole stall.
    EXPECT_TRUE(player.CanTouch("FoodShop/Panel/Buy")) << "another food is still for sale";

    player.Tap("FoodShop/Panel/Close");
    // The controls are hidden while the stall is open, and the cat needs them for what follows.
    WaitForControls();
    const Ref<EatableObject> bought = FindFoodNear(kStallSpawn, 2);
    ASSERT_TRUE(bought) << "nothing was put out on the grass";
    PickUp(*this, bought->Object());
    // Read after the walk and just before the bite, so that energy spent on the way does not blur
    // the gain.
    const float energy = House().energySystem->currentEnergy;
    player.Tap("ContextButtons/Eat");
    RunSeconds(1.5f);
    Screenshot("stall_eaten");
    EXPECT_TRUE(bought->isDigested);
    EXPECT_GT(House().energySystem->currentEnergy, energy);
}

TEST_F(Pastimes, TheStallSellsNothingForTooFewCookies) {
    // Less than the cheapest food costs.
    constexpr int kSavings = 14;
    SaveReturningPlayer(kGardenLevel);
    // Tops the balance up to exactly kSavings: a save with 5 cookies is given 9 more.
    BriselDataManager::AddCookie(kSavings - BriselDataManager::GetCookie());
    StartAtHome();
    SteerCat().WalkTo(kBeforeTheStall);
    player.Tap("SHOP FOOD");
    RunSeconds(0.6f);
    // No food is chosen first, so this tries to buy whichever one the panel opens with. That is
    // why the savings have to be below the cheapest price.
    player.Tap("FoodShop/Panel/Buy");
    EXPECT_TRUE(player.WaitToSee("NOT ENOUGH MONEY!", 1));
    RunSeconds(0.4f);
    Screenshot("stall_too_dear");
    EXPECT_EQ(BriselDataManager::GetCookie(), kSavings);
    EXPECT_FALSE(FindFoodNear(kStallSpawn, 2)) << "nothing is put out unpaid";
    EXPECT_TRUE(player.CanTouch("FoodShop/Panel/Buy")) << "the food is still for sale";
}

TEST_F(Pastimes, AShotIntoTheGoalScores) {
    SaveReturningPlayer(kGardenLevel);
    SaveAtTask("Score a goal");
    StartAtHome();
    SteerCat().WalkTo({-15, 0, 21.5f});
    AimAt({-24, 1.2f, 22});
    Screenshot("stall_goal_corner");
    int goals = 0;
    // The handler counts into a local variable by reference, so it must be added before the shot
    // and must not be called once this test has ended.
    ObjectAt("Pastimes/Stall/Goal")->Find<SoccerGoal>()->onGoalScored.Add(House(), [&] { ++goals; });
    const int cookies = BriselDataManager::GetCookie();
    ShootAtTheGoal(*this);
    EXPECT_EQ(goals, 1);
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_goal_task"));
    EXPECT_GT(BriselDataManager::GetCookie(), cookies);
}

TEST_F(Pastimes, TheCatHopsOnTheVacuumAndIsCarried) {
    // The vacuum comes with the living room.
    SaveReturningPlayer(1);
    SaveAtTask("Ride the robot vacuum");
    StartAtHome();
    const Ref<SceneObject> vacuum = ObjectAt("Pastimes/Stall/RobotVacuum");
    const ZadeRideChecker& rider = *Cat().Find<ZadeRideChecker>();
    const auto isInSight = [&] { return distance(Cat().GetPosition(), vacuum->GetPosition()) < 3.5f; };
    // The goal is passed as a function because the vacuum keeps moving, and a position taken once
    // would go stale.
    ASSERT_TRUE(SteerCat().Pursue([&] { return vacuum->GetPosition(); }, isInSight, 3, 30));
    AimAt(vacuum->GetPosition());
    Screenshot("stall_vacuum");
    ASSERT_TRUE(HopOnTheVacuum(*this));
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_vacuum_task"));
    // The first ride completes the task, but collecting the reward runs more than two seconds, in
    // which the cat may come off. It gets on again so that the ride measured below starts with the
    // cat aboard.
    ASSERT_TRUE(HopOnTheVacuum(*this) && rider.currentRidable) << "the cat never got back on";
    // Watched until it has gone a good way: a toy in its path may knock the cat off later, as it would anyone.
    const Vec3 from = Cat().GetPosition();
    const auto hasCarried = [&] { return distance(Flat(Cat().GetPosition()), Flat(from)) > 1.5f; };
    // Ends on a fall as well as on success, and the checks after it tell the two apart.
    EXPECT_TRUE(RunUntil([&] { return hasCarried() || !rider.currentRidable; }, 3));
    Screenshot("stall_vacuum_ride");
    EXPECT_TRUE(rider.currentRidable) << "the cat fell off";
    EXPECT_TRUE(hasCarried()) << "the vacuum did not carry the cat";
    EXPECT_GT(Cat().GetPosition().y, 0.3f);
}

TEST_F(Pastimes, ADunkFromAJumpGoesThroughTheHoop) {
    SaveReturningPlayer(kGardenLevel);
    SaveAtTask("Shoot a hoop");
    StartAtHome();
    int points = 0;
    ObjectAt("Pastimes/Stall/Hoop")->Find<BasketHoop>()->onPointScored.Add(House(), [&] { ++points; });
    // A dunk may miss, so up to four are tried, and the loop stops at the first point so that a
    // later one cannot add to the count.
    for (int attempt = 0; attempt < 4 && points == 0; ++attempt) DunkTheBasketball(*this);
    EXPECT_EQ(points, 1);
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_hoop_task"));
}

TEST_F(Pastimes, TheCatTakesTheBeachBallUpTheStepsAndDownTheSlide) {
    SaveReturningPlayer(kGardenLevel);
    SaveAtTask("Send the beach ball down the slide");
    StartAtHome();
    int points = 0;
    ObjectAt("Pastimes/Stall/Slide")->Find<PlaygroundSlide>()->onPointScored.Add(House(), [&] { ++points; });
    SendTheBeachBallDownTheSlide(*this);
    EXPECT_EQ(points, 1);
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_slide_task"));
}

TEST_F(Pastimes, TheFridgeOffersASnackWithACountdownOverIt) {
    SaveReturningPlayer(kGardenLevel);
    SaveAtTask("Eat from the fridge");
    StartAtHome();
    const Fridge& fridge = *ObjectAt("Pastimes/Stall/Fridge")->Find<Fridge>();
    // Guards the index used below: the snack taken is the second of the four.
    ASSERT_EQ(fridge.arrEatables.size(), 4u);
    SteerCat().WalkTo(kBeforeTheFridge);
    AimAt({8.1f, 5.6f, 14.4f});
    Screenshot("stall_fridge_countdown");
    AimAt({8.4f, 2.6f, 14});
    Screenshot("stall_fridge");
    EXPECT_TRUE(ObjectAt("Pastimes/Stall/Fridge/Countdown")->IsActive());
    // Compares the 15 characters up to the minutes and leaves the seconds out, as they depend on
    // how long the walk took: 04:59 and 04:31 both pass.
    EXPECT_EQ(At<Text>("Pastimes/Stall/Fridge/Countdown/Label")->text.substr(0, 15), "Refresh in:\n04:");

    const Ref<EatableObject> snack = fridge.arrEatables[1];
    PickUp(*this, snack->Object());
    player.Tap("ContextButtons/Eat");
    RunSeconds(1.5f);
    EXPECT_TRUE(snack->isDigested);
    ASSERT_NO_FATAL_FAILURE(CollectTheReward(*this, "stall_fridge_task"));
}

}  // namespace
}  // namespace fennick
