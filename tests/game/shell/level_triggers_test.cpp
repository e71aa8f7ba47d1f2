/*
 * These tests run level actions and trigger components in a yard level, some by calling an
 * action's hooks by hand and some by running frames of the game. The fixture finds pickup data by
 * key and digs actions out of the states of the shared game state machine. Scene objects are added
 * from YAML after StartInYard(), because their positions and the later checks refer to the level
 * that call sets up. Results are read back from the level's collectible list, object layers,
 * characters and UI labels.
 */
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/layers.h"
#include "engine/ui/text.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/level/triggers/bonus_text.h"
#include "game/shell/level/triggers/power_up_spawn_action.h"
#include "game/shell/level/triggers/zombie_disabler.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/weapons/pickups/weapon_picker_spawner.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class LevelTriggers : public WorldTest {
public:
    // The cast is to a reference, so data of another type under the key throws std::bad_cast
    // instead of yielding null.
    static Ref<CollectibleParameter> Pickup(const std::string& key) {
        return &dynamic_cast<CollectibleParameter&>(Assets::LoadData("pickups#" + key));
    }
    static GameFSM& States() { return *Game().GameStateController; }

    // Returns the first action in the state's list that is an Action, or null when there is none.
    // The raw pointer holds no reference, so it must not be kept past the action's removal from
    // the state.
    template <class Action>
    static Action* FindAction(const Ref<FSMState>& state) {
        for (const Ref<FSMAction>& action : state->GetActions()) {
            if (auto* found = dynamic_cast<Action*>(action.Get())) return found;
        }
        return nullptr;
    }
};

TEST_F(LevelTriggers, PowerUpsKeepTheLevelStockedToFourAndTheShieldIsFoundInTheTemplates) {
    StartInYard();
    // The action is driven by direct calls to OnEnter, OnUpdate and OnExit, which lets each call
    // be checked on its own. Neither listed pickup is a shield, so the action has to get one from
    // elsewhere, while the single-item list below supplies its own.
    PowerUpSpawnAction action(States().inGameState, {Pickup("speed"), Pickup("invisible")});
    ASSERT_TRUE(action.GetShieldParameter());
    EXPECT_TRUE(action.GetShieldParameter()->IsCollectibleType(CollectibleType::Shield)) << "from the game's templates";
    EXPECT_EQ(PowerUpSpawnAction(States().inGameState, {Pickup("shield")}).GetShieldParameter(), Pickup("shield"));

    // The power-ups borrow the weapon pickups' areas for their free spots.
    LoadYaml(fmt::format("- {{name: Drops, at: [{}, 0, 12], WeaponPickerCircleSpawner: {{radius: 8}}}}", kYard.x));
    Level().weaponPickerManager->weaponPickerSpawners.push_back(At<WeaponPickerSpawner>("Drops"));
    Level().DespawnCollectibles();
    // Three placeholder entries put the count one short of four, so exactly one spawn is due.
    Level().collectibles.resize(3);
    action.OnEnter();
    EXPECT_GE(action.GetNextSpawnTime(), 2);
    EXPECT_LE(action.GetNextSpawnTime(), 4);
    action.OnUpdate();
    ASSERT_EQ(Level().collectibles.size(), 4) << "the clock is long past the first spawn";
    const Ref<Collectible> spawned = Level().collectibles.back();
    EXPECT_TRUE(spawned->IsAlive());
    // The limit is the spawner's radius of 8 plus half a unit of slack.
    EXPECT_LT(glm::distance(spawned->GetPosition(), kYard + Vec3(0, 0, 12)), 8.5f);
    action.OnUpdate();
    EXPECT_EQ(Level().collectibles.size(), 4) << "four are enough";

    // Collecting and deactivating the spawned pickup takes it out of the list, 4 to 3, which
    // reopens one place for the next update to fill.
    spawned->GetCollected(nullptr);
    spawned->Object().SetActive(false);
    EXPECT_EQ(Level().collectibles.size(), 3) << "one that goes leaves the level's list";
    action.OnUpdate();
    EXPECT_EQ(Level().collectibles.size(), 4);
    action.OnExit();
}

TEST_F(LevelTriggers, TheMonstersBarrierBlocksOnlyInTheCountdownsAndItsTriggerKillsOnlyThePlayer) {
    StartInYard();
    LoadYaml(fmt::format(R"(
- name: Disabler
  at: [{}, 0, 10]
  SphereCollider: {{radius: 1.5, trigger: true}}
  ZombieDisabler: {{blocker: Barrier, blockerMask: [Furnitures]}}
  children: [{{name: Barrier, at: [0, 0, 6], layer: Furnitures, BoxCollider: {{size: [6, 4, 1]}}}}]
)",
                         kYard.x));
    // The barrier starts on this layer, and a handler's OnExit must bring it back here. The number
    // is looked up by name, so the test does not depend on the order of the layers.
    const int furniture = Layers::Named("Furnitures");
    SceneObject& barrier = *ObjectAt("Disabler/Barrier");
    // The component puts a handler of its own into both the prepare and the revive state, so the
    // enter and exit pair is checked for each. Entering moves the barrier to layer 0.
    auto* countdown = FindAction<ZombieDisabler::ObstacleHandler>(States().prepareStartGameState);
    auto* revive = FindAction<ZombieDisabler::ObstacleHandler>(States().reviveGameState);
    ASSERT_TRUE(countdown && revive);
    countdown->OnEnter();
    EXPECT_EQ(barrier.GetLayer(), 0);
    countdown->OnExit();
    EXPECT_EQ(barrier.GetLayer(), furniture);
    revive->OnEnter();
    EXPECT_EQ(barrier.GetLayer(), 0);
    revive->OnExit();
    EXPECT_EQ(barrier.GetLayer(), furniture);

    // The bot goes into the trigger sphere first and must survive three frames there. The player
    // is then put at the same spot and dies, so the difference lies in who enters and not in
    // where.
    Bot().SetPosition(kYard + Vec3(0, 0, 10));
    RunFrames(3);
    EXPECT_TRUE(Bot().isAlive);
    PutPlayer({0, 0, 10});
    EXPECT_FALSE(Me().isAlive);

    // The handlers live in game states that outlast the object. The lookup after one frame shows
    // that destroying the object also takes its handler out of the prepare state.
    ObjectAt("Disabler")->Destroy();
    RunFrames(1);
    EXPECT_FALSE(FindAction<ZombieDisabler::ObstacleHandler>(States().prepareStartGameState));
}

TEST_F(LevelTriggers, TheBonusTextShowsOnlyInPlay) {
    StartInYard();
    LoadYaml(
        "- {name: Bonus, Canvas: {}, children: [{name: Label, Text: {text: Bonus!}}], BonusText: {textLabel: Label}}");
    RunFrames(1);
    // The label is checked as enabled during play first, so the later check proves a change and
    // not a label that was off from the start.
    EXPECT_TRUE(At<Text>("Bonus/Label")->IsEnabled());
    Level().EndGame(LevelResult::Win);
    WaitForState(GameState::END_GAME);
    RunFrames(1);
    EXPECT_FALSE(At<Text>("Bonus/Label")->IsEnabled());
}

TEST_F(LevelTriggers, TheNonstopFighterAttacksInEveryTick) {
    StartInYard();
    // A single update is enough to make the player attack, with no input given by the test.
    CounterStrikeInGameAction action(States().inGameState);
    EXPECT_FALSE(Me().isAttacking);
    action.OnUpdate();
    EXPECT_TRUE(Me().isAttacking);
}

}  // namespace
}  // namespace fennick
