#include <fmt/ranges.h>

#include "game/characters/actor/character.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digging_core.h"
#include "game/house/minigames/fish_tank.h"
#include "game/house/minigames/mole_whack_interactable.h"
#include "game/house/minigames/mouse_chase_interactable.h"
#include "game/house/mode/chase_level_data.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/tasks/d_tasks_storage.h"
#include "game/household/family/ai_controller.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/rooms/room.h"
#include "game/household/toys/fridge.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "support/endurance_test.h"
#include "support/pastime_steps.h"
#include "support/start_up.h"

namespace fennick {
namespace {

// The house's rooms, in the order that levelling up opens them.
constexpr const char* kRooms[] = {"LivingRoom", "Kitchen",  "DiningRoom", "Garden",
                                  "Bedroom",    "Bathroom", "SisterRoom", "Study"};
constexpr Vec3 kNurseryRug{-16, 0, -8};
constexpr Vec3 kLivingRoomRug{-16, 0, 8};
constexpr Vec3 kKitchenFloor{16, 0, 6};
// Either side of the doors into the kitchen and the bathroom, whose other ways in are shut for a while longer.
constexpr Vec3 kHallByTheKitchen{3, 0, 11};
constexpr Vec3 kKitchenByTheHall{9, 0, 11};
constexpr Vec3 kLandingByTheBathroom{3, 7.5f, 11};
constexpr Vec3 kBathroomByTheLanding{9, 7.5f, 11};
constexpr Vec3 kDiningFloor{14, 0, -6};

/// What a player on the way knows of the save: the figures that a restart must give back.
struct Progress {
    int taskIndex = 0;
    int level = 0;
    int cookies = 0;
    int chaseRound = 0;
    std::vector<std::string> openRooms;

    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << fmt::format("task {}, level {}, {} cookies, chase round {}, open: {}", progress.taskIndex, progress.level,
                        progress.cookies, progress.chaseRound, fmt::join(progress.openRooms, " "));
}

/// Plays a fresh save through the house's main tasks and the chase rounds between them, by touch alone.
class Journey {
public:
    explicit Journey(Endurance& game) : game(game) {}

    static int TaskIndex() { return BriselDataManager::GetCurrentTaskIndex(); }
    static std::string TaskDescription(int index) {
        return Assets::Load<D_TasksStorage>("house/tasks")->GetAllTasks().at(index)->description;
    }

    /// The main task under way, or once they are all done, the endgame task that the house goes round.
    static std::string ShownTaskDescription() {
        const auto& storage = *Assets::Load<D_TasksStorage>("house/tasks");
        if (TaskIndex() < std::ssize(storage.GetAllTasks())) return TaskDescription(TaskIndex());
        return storage.GetTaskEndgame(BriselDataManager::GetCurrentTaskEndgameIndex())->description;
    }

    Progress ReadProgress() const {
        Progress progress{.taskIndex = TaskIndex(),
                          .level = BriselDataManager::GetLevel(),
                          .cookies = BriselDataManager::GetCookie(),
                          .chaseRound = FennickGameManager::GetCurrentChaseLevel()};
        for (const char* room : kRooms) {
            if (game.At<Room>(fmt::format("Rooms/{}", room))->isUnlocked) progress.openRooms.emplace_back(room);
        }
        return progress;
    }

    static bool KnowsTask(int index) {
        const auto& tasks = Assets::Load<D_TasksStorage>("house/tasks")->GetAllTasks();
        return index < std::ssize(tasks) && Steps().contains(tasks[index]->description);
    }

    /// Does the current task, however many tries it takes, and takes its reward.
    void FinishTask() {
        const int index = TaskIndex();
        const std::string task = TaskDescription(index);
        SCOPED_TRACE(task);
        const auto step = Steps().find(task);
        if (step == Steps().end()) throw Error("no way is known to '{}'", task);
        // A catch or a passer-by can cut any step short, the turn of the view included: that try is lost, not the game.
        std::string lastSlip = "none";
        const auto attempt = [&] {
            try {
                step->second(*this);
            } catch (const Error& error) {
                lastSlip = error.what();
            }
        };
        try {
            game.Persist(
                task, [&] { return TaskIndex() > index; }, attempt);
        } catch (const Error& error) {
            throw Error("{}; the last slip: {}", error.what(), lastSlip);
        }
        game.ClearTheWay();
    }

    /// From the house, by its Chase! button, a won round, and home again.
    void WinChaseRound() {
        const int round = FennickGameManager::GetCurrentChaseLevel();
        SCOPED_TRACE(fmt::format("chase round {}", round));
        // The button asks first. Whatever the house plays meanwhile may take the invitation away again before it is
        // answered, so the tap on it can miss.
        const auto isAsked = [&] { return game.player.CanTouch("Invitation/Panel/Content/Go"); };
        const auto isGone = [] { return GameManager::Instance != nullptr; };
        game.Persist("the way to the chase", isGone, [&] {
            constexpr float kLoadSeconds = 20;
            try {
                if (!isAsked() && game.player.CanTouch("Chase!")) game.player.Tap("Chase!");
                if (game.RunUntil(isAsked, 3)) game.player.Tap("Invitation/Panel/Content/Go");
            } catch (const Error&) {
            }
            if (game.RunUntil(isGone, kLoadSeconds)) return;
            // Shut, so that the way can be cleared for the next try.
            if (game.player.CanTouch("Invitation/Panel/Close")) game.player.Tap("Invitation/Panel/Close");
        });
        game.WaitFor(
            "the lobby",
            [&] {
                // A reward or an offer may come up over the lobby first.
                for (const char* wayOut : {"Claim", "NO THANKS", "Close"}) {
                    if (game.player.CanTouch(wayOut)) game.player.Tap(wayOut);
                }
                return game.player.CanTouch("PLAY");
            },
            30);
        game.Play();
        if (IsHiderRound()) {
            game.OutlastTheClock();
        } else {
            game.CatchEveryone();
        }
        EXPECT_EQ(game.Level().Result, LevelResult::Win);
        ASSERT_TRUE(game.player.WaitToSee("YOU WIN!"));
        game.RunSeconds(1.5f);
        game.Screenshot(fmt::format("journey_chase_{}", round));
        game.player.Tap("STOP!");
        game.WaitForMenu();
        game.PlayIntro();
        EXPECT_EQ(FennickGameManager::GetCurrentChaseLevel(), round + 1);
    }

    /// Quits, starts the game again from its save, and finds all of the progress there.
    void RestartAndCheck() {
        const Progress before = ReadProgress();
        game.Restart();
        game.StartAtHome();
        EXPECT_EQ(ReadProgress(), before);
        EXPECT_TRUE(game.player.Sees(ShownTaskDescription()));
    }

private:
    /// A hider has one grown-up after it; a seeker has the pets to catch.
    static bool IsHiderRound() { return ChaseTest::GetOpponents().size() == 1; }

    void ThrowHeld(Vec3 at) { game.ThrowAt(at); }
    void Smash(std::string_view thing, Vec3 floor) {
        game.Fetch(thing);
        game.ThrowAt(floor);
    }
    /// Throws it down on the floor a few steps ahead.
    void Smash(std::string_view thing) {
        constexpr float kAhead = 4;
        game.Fetch(thing);
        const Character& cat = Endurance::Cat();
        const Vec3 ahead = cat.GetPosition() + Flat(cat.Object().GetForward()) * kAhead;
        game.ThrowAt({ahead.x, cat.GetPosition().y, ahead.z});
    }
    void Play(const Machine& machine) {
        GetOn(game, machine);
        TapUntilDone(game, machine);
        game.WaitForControls(10);
    }
    void WhackMoles() {
        OpenMinigame(game, kMoleWhack);
        game.player.Tap("Play!");
        WhackMolesToTheEnd(game, *game.At<MoleWhackInteractable>(kMoleWhack));
        game.RunSeconds(3);
    }
    void ChaseMice() {
        OpenMinigame(game, kMouseCrate);
        game.player.Tap("Play!");
        game.RunSeconds(1.5f);
        BringEveryMouseHome(game);
        // Given up, so that the next try starts with every mouse loose again.
        if (game.At<MouseChaseInteractable>(kMouseCrate)->activated) game.player.Tap("Stop");
        game.RunSeconds(1);
    }
    /// The popup of a task done over a screen, which the way clear does not close.
    void TakeTheReward() {
        if (!game.player.WaitToSee("TASK DONE!", 3)) return;
        game.RunSeconds(0.8f);
        game.player.Tap("Continue");
        game.RunSeconds(1.5f);
    }
    void BuyAHat() {
        DressUp(game);
        game.player.Tap("Rows/Hat1");
        game.player.Tap("Panel/Buy");
        TakeTheReward();
        game.player.Tap("Panel/Close");
        game.WaitForControls(10);
    }
    void BuyASnack() {
        game.GoTo(kBeforeTheStall, 1);
        game.AimAt(kBeforeTheStall + Vec3{3, 2.5f, 0});
        if (!game.player.CanTouch("SHOP FOOD")) return;
        game.player.Tap("SHOP FOOD");
        game.player.Tap("FoodShop/Panel/Foods/1");
        game.player.Tap("FoodShop/Panel/Buy");
        TakeTheReward();
        game.player.Tap("FoodShop/Panel/Close");
        game.WaitForControls(10);
    }
    void EatFromTheFridge() {
        EnterKitchen();
        game.GoTo(kBeforeTheFridge, 1);
        const Fridge& fridge = *game.ObjectAt("Pastimes/Stall/Fridge")->Find<Fridge>();
        const auto snack = std::ranges::find_if(fridge.arrEatables, [](const Ref<EatableObject>& eatable) {
            return eatable->Object().IsActive() && !eatable->isDigested;
        });
        // They are back after the fridge's countdown.
        if (snack == fridge.arrEatables.end()) return game.RunSeconds(10);
        constexpr float kReach = 2.2f;
        const Vec3 shelf = (*snack)->GetPosition();
        game.GoTo({shelf.x, 0, shelf.z}, kReach);
        game.AimAt((*snack)->Object().Find<Collider>()->GetBounds().GetCenter());
        game.Press("Grab");
        game.Press("Eat");
    }
    void Nap() {
        const Vec3 bed = game.ObjectAt("Home/Beds/KidRoom")->GetPosition();
        game.GoTo(bed, 3);
        game.AimAt(bed);
        game.player.Tap("ContextButtons/Use");
        game.RunSeconds(4);
        game.WaitForControls(30);
    }
    /// Through a door on the house's east side, from before it to behind it, unless the cat is east of it already.
    void EnterBy(Vec3 before, Vec3 behind) {
        const Vec3 at = Endurance::Cat().GetPosition();
        if (at.x > behind.x - 1 && std::abs(at.y - behind.y) < 1) return;
        game.GoTo(before, 1.5f);
        game.GoTo(behind, 1.5f);
    }
    void EnterKitchen() { EnterBy(kHallByTheKitchen, kKitchenByTheHall); }
    void Eat(std::string_view thing) {
        game.Fetch(thing);
        game.Press("Eat");
    }
    /// Waits where the cat is, holding the thing, for a grown-up to come by, since one in a room that is still shut
    /// cannot be reached; then throws it at them.
    void ThrowAtSomeone(std::string_view thing) {
        ThrowAtSomeone(thing, [](const AiController&) { return 1.5f; });
    }
    /// Throws it at daddy's head, once he is on his feet again: his is the height that a throw reaches best.
    void BonkDaddy(std::string_view thing) {
        constexpr float kToTheCrown = 0.3f;
        constexpr float kPatienceSeconds = 20;
        const AiController& daddy = PranksterTest::Member("daddy");
        // One who is down gets up only while nobody looks, so the cat turns its back on him meanwhile.
        if (daddy.IsKnockedOut()) LookAwayFrom(daddy.GetPosition());
        if (!game.RunUntil([&] { return !daddy.IsKnockedOut(); }, kPatienceSeconds)) return;
        game.Fetch(thing);
        const float head = daddy.Object().FindChild("**/Head")->GetPosition().y - daddy.GetPosition().y;
        game.ThrowAt(daddy, head + kToTheCrown);
    }
    void LookAwayFrom(Vec3 point) {
        constexpr float kAhead = 4;
        const Character& cat = Endurance::Cat();
        Vec3 away = Flat(cat.GetPosition() - point);
        if (length(away) < 0.1f) away = -Flat(cat.Object().GetForward());
        game.AimAt(cat.GetPosition() + normalize(away) * kAhead);
    }
    void ThrowAtSomeone(std::string_view thing, const std::function<float(const AiController&)>& height) {
        // A walk of a room or two; one who is further off may be behind a door that is still shut.
        constexpr float kNear = 20;
        constexpr float kPatienceSeconds = 20;
        game.Fetch(thing);
        if (!game.RunUntil([&] { return DistanceToNearestGrownUp() < kNear; }, kPatienceSeconds)) return;
        const AiController& member = PranksterTest::Member(NearestGrownUp());
        game.ThrowAt(member, height(member));
    }
    /// Of those on their feet, by the way there: one just below may be far off by the stairs.
    std::string NearestGrownUp() {
        Steering steering = game.SteerCat();
        std::string nearest = "mommy";
        float best = kInfinity;
        for (const char* name : {"mommy", "daddy"}) {
            const AiController& member = Endurance::Member(name);
            const float away = steering.GetWalkingDistance(member.GetPosition());
            if (!member.IsKnockedOut() && away < best) best = away, nearest = name;
        }
        return nearest;
    }
    float DistanceToNearestGrownUp() {
        return game.SteerCat().GetWalkingDistance(Endurance::Member(NearestGrownUp()).GetPosition());
    }
    /// Scratches the nearest loose thing of this name.
    void Claw(std::string_view thing) {
        game.Fetch(thing);
        game.Press("Throw");
        game.RunSeconds(1);
        const Ref<InteractableObject> nearest = Nearest(thing);
        game.GoTo(nearest->GetPosition(), 1.5f);
        game.AimAt(nearest->GetPosition());
        game.player.Tap("Claw");
        game.RunSeconds(0.8f);
    }
    static Ref<InteractableObject> Nearest(std::string_view thing) {
        Ref<InteractableObject> nearest;
        for (const auto& candidate : Scenes::FindAll<InteractableObject>()) {
            if (candidate->Object().name != thing) continue;
            if (!nearest || distance(candidate->GetPosition(), Endurance::Cat().GetPosition()) <
                                distance(nearest->GetPosition(), Endurance::Cat().GetPosition()))
                nearest = candidate;
        }
        if (!nearest) throw Error("there is no {}", thing);
        return nearest;
    }

    using Step = std::function<void(Journey&)>;
    /// How each main task is done, by its description.
    static const std::map<std::string, Step, std::less<>>& Steps();

    Endurance& game;
    /// Counts the tries of a step that varies what it tries.
    size_t tries = 0;
};

const std::map<std::string, Journey::Step, std::less<>>& Journey::Steps() {
    static const std::map<std::string, Step, std::less<>> steps = {
        {"Pick up a toy", [](Journey& j) { j.game.Fetch("toy_block"); }},
        {"Throw things", [](Journey& j) { j.Smash("toy_block", kNurseryRug); }},
        {"Eat a snack", [](Journey& j) { j.Eat("cookie"); }},
        {"Smash a vase",
         [](Journey& j) {
             j.game.Fetch("vase");
             j.game.Follow(PranksterTest::Member("mommy"), 6);
             j.game.ThrowAt(PranksterTest::Member("mommy").GetPosition() + kRight * 2.f);
         }},
        {"Toss the baby its bottle",
         [](Journey& j) {
             j.game.Fetch("baby_bottle");
             j.game.ThrowAt(PranksterTest::Member("baby"), 1.2f);
         }},
        {"Switch the TV",
         [](Journey& j) {
             j.game.Approach("Home/Television", 4);
             j.game.Press("Use");
         }},
        {"Claw things",
         [](Journey& j) {
             // A cushion may come to rest in a corner behind the cat's bed, where the paw finds the bed first.
             constexpr const char* kThings[] = {"cushion", "cushion_teal"};
             j.Claw(kThings[j.tries++ % std::size(kThings)]);
         }},
        {"Hit a grown-up with something",
         [](Journey& j) {
             // The nearest cushion may have come to rest where the paw cannot reach it.
             constexpr const char* kMissiles[] = {"cushion", "toy_block"};
             j.ThrowAtSomeone(kMissiles[j.tries++ % std::size(kMissiles)]);
         }},
        {"Bonk a grown-up on the head", [](Journey& j) { j.BonkDaddy("toy_block"); }},
        {"Steal a fish",
         [](Journey& j) {
             j.EnterKitchen();
             j.Eat("fish");
         }},
        {"Smash plates",
         [](Journey& j) {
             j.EnterKitchen();
             j.Smash("plate", kKitchenFloor);
         }},
        {"Zap a grown-up",
         [](Journey& j) {
             j.EnterKitchen();
             j.ThrowAtSomeone("zapper");
         }},
        {"Eat the cake", [](Journey& j) { j.Eat("cake"); }},
        {"Smash the teapot", [](Journey& j) { j.Smash("teapot", kDiningFloor); }},
        {"Give someone a hot seat", [](Journey& j) { j.ThrowAtSomeone("lighter"); }},
        {"Smash garden gnomes", [](Journey& j) { j.Smash("gnome"); }},
        {"Throw emoji balls at grown-ups", [](Journey& j) { j.ThrowAtSomeone("emoji_laugh"); }},
        {"Throw the alarm clock", [](Journey& j) { j.Smash("alarm_clock"); }},
        {"Take a nap", [](Journey& j) { j.Nap(); }},
        {"Throw the bath things",
         [](Journey& j) {
             // One kind after another, since one of each may lie out of reach.
             constexpr const char* kBathThings[] = {"toilet_roll", "toothbrush", "rubber_duck", "soap"};
             j.EnterBy(kLandingByTheBathroom, kBathroomByTheLanding);
             j.Smash(kBathThings[j.tries++ % std::size(kBathThings)]);
         }},
        {"Toss the baby a clean nappy",
         [](Journey& j) {
             j.game.Fetch("diaper");
             j.game.ThrowAt(PranksterTest::Member("baby"), 1.2f);
         }},
        {"Crack the piggy bank", [](Journey& j) { j.Smash("piggy_bank"); }},
        {"Knock out grown-ups",
         [](Journey& j) {
             // A thrown thing may come to rest out of reach, and the nearest of a kind is the one fetched.
             constexpr const char* kMissiles[] = {"toy_block", "book", "shoe"};
             j.BonkDaddy(kMissiles[j.tries++ % std::size(kMissiles)]);
         }},
        {"Throw books", [](Journey& j) { j.Smash("book"); }},
        {"Smash anything", [](Journey& j) { j.Smash("vase"); }},
        {"Play the drums", [](Journey& j) { j.Play(kDrums); }},
        {"Play the piano", [](Journey& j) { j.Play(kPiano); }},
        {"Ride the rocking horse", [](Journey& j) { j.Play(kHorse); }},
        {"Run on the treadmill", [](Journey& j) { j.Play(kTreadmill); }},
        {"Put on a hat", [](Journey& j) { j.BuyAHat(); }},
        {"Buy a snack at the stall", [](Journey& j) { j.BuyASnack(); }},
        {"Eat from the fridge", [](Journey& j) { j.EatFromTheFridge(); }},
        {"Shoot a hoop", [](Journey& j) { DunkTheBasketball(j.game); }},
        {"Send the beach ball down the slide", [](Journey& j) { SendTheBeachBallDownTheSlide(j.game); }},
        {"Score a goal", [](Journey& j) { ShootAtTheGoal(j.game); }},
        {"Ride the robot vacuum", [](Journey& j) { HopOnTheVacuum(j.game); }},
        {"Win at whack-a-mole", [](Journey& j) { j.WhackMoles(); }},
        {"Win the mouse chase", [](Journey& j) { j.ChaseMice(); }},
        {"Catch a fish",
         [](Journey& j) {
             const FishTank& tank = *j.game.At<FishTank>(kTankWater);
             j.game.Approach(kTankWater, 2);
             if (!GrabAFish(j.game, tank)) return;
             // And back into the water with it.
             j.game.AimAt(tank.GetPosition() + kUp * 0.5f);
             j.game.player.Tap("ContextButtons/Throw");
             j.game.RunSeconds(1);
         }},
        {"Find a dancing creature",
         [](Journey& j) {
             Reach(j.game, Keepsake("Creatures/Zesto"), 1.6f);
             j.game.player.Tap("ContextButtons/Grab");
             // Its welcome is closed with the way clear.
             if (!j.game.player.WaitToSee("CONGRATULATIONS!", 3)) j.game.RunSeconds(1);
         }},
        {"Bring a creature to the stage",
         [](Journey& j) {
             TakeTheCreature(j.game, "Zesto");
             PutOnTheStage(j.game, "6");
         }},
        {"Read a note",
         [](Journey& j) {
             UseKeepsake(j.game, "LivingRoomNote");
             if (j.game.player.WaitToSee("0 4 7 2", 3)) j.game.player.Tap("Reading/Close");
         }},
        {"Open the treasure chest",
         [](Journey& j) {
             if (BriselDataManager::GetKey() == 0) UseKeepsake(j.game, "Keys/Living");
             UseKeepsake(j.game, "Chest");
             j.game.RunSeconds(1.2f);
         }},
        {"Crack a safe",
         [](Journey& j) {
             UseKeepsake(j.game, "NurserySafe");
             if (!j.game.player.WaitToSee("ENTER THE CODE", 3)) return;
             TypeCode(j.game, "0472");
             j.game.RunSeconds(1.2f);
         }},
        {"Dig in the garden bed",
         [](Journey& j) {
             TakeTheShovel(j.game);
             j.game.SteerCat().WalkTo(j.game.ObjectAt(kStair)->GetPosition() + Vec3(2.2f, 0, 0), 0.8f);
             StrideTo(j.game, j.game.ObjectAt(kSoil)->GetPosition(), 1.5f);
             j.game.AimAt(j.game.ObjectAt(kSoil)->GetPosition() + Vec3(1, 0, 1));
             j.game.player.Tap("Dig");
             j.game.RunSeconds(0.6f);
         }},
        {"Dig up an ore", [](Journey& j) { DigUpAnOre(j.game); }},
        {"Sell your ores",
         [](Journey& j) {
             // The bag empties whenever the house is loaded again, as after a chase round.
             if (DiggingCore::Instance->Inventory()->IsEmpty()) DigUpAnOre(j.game);
             OpenTheDigShop(j.game);
             j.game.player.Tap("Shop/Panel/Ores/Sell");
             j.TakeTheReward();
             j.game.player.Tap("Shop/Panel/Close");
         }},
        {"Buy a dig upgrade",
         [](Journey& j) {
             OpenTheDigShop(j.game);
             j.game.player.Tap("Upgrades/1/Buy");
             j.TakeTheReward();
             j.game.player.Tap("Shop/Panel/Close");
         }},
        {"Land a ball in the bucket",
         [](Journey& j) {
             GrabTheBall(j.game);
             AimAtTheBucket(j.game);
             j.game.player.Tap("ContextButtons/Throw");
             j.game.RunSeconds(2);
         }},
    };
    return steps;
}

TEST_F(Endurance, AFreshSaveIsPlayedByTouchThroughTheHouseAndEveryChaseRound) {
    Journey journey(*this);
    const auto chaseRounds = static_cast<int>(std::ssize(Assets::Load<ChaseLevelData>("chase_levels")->levels));
    StartAtHome();
    Screenshot("journey_start");
    // Each level up brings a chase round, and every other one a restart.
    while (Journey::KnowsTask(Journey::TaskIndex())) {
        const int level = BriselDataManager::GetLevel();
        ASSERT_NO_FATAL_FAILURE(journey.FinishTask());
        if (BriselDataManager::GetLevel() == level) continue;
        Screenshot(fmt::format("journey_level_{}", BriselDataManager::GetLevel()));
        if (FennickGameManager::GetCurrentChaseLevel() < chaseRounds) {
            ASSERT_NO_FATAL_FAILURE(journey.WinChaseRound());
        }
        if (BriselDataManager::GetLevel() % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(journey.RestartAndCheck());
        }
    }
    EXPECT_EQ(Journey::TaskIndex(), std::ssize(Assets::Load<D_TasksStorage>("house/tasks")->GetAllTasks()))
        << "every main task is done";
    EXPECT_THAT(journey.ReadProgress().openRooms, testing::ElementsAreArray(kRooms));
    while (FennickGameManager::GetCurrentChaseLevel() < chaseRounds) {
        ASSERT_NO_FATAL_FAILURE(journey.WinChaseRound());
    }
    ASSERT_NO_FATAL_FAILURE(journey.RestartAndCheck());
    Screenshot("journey_end");
}

}  // namespace
}  // namespace fennick
