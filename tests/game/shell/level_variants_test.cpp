/*
 * These tests play two special levels, a free-for-all and a lesson, and check what each adds to
 * the ordinary chase. PlayLevel() stores the level number and brings the game into that level,
 * after which the tests reach it through the shared Level(). The free-for-all tests kill the first
 * bot through Fell() and examine the pickups added to the level's list. The lesson test counts the
 * closets that hold the bot, then leaves and re-enters play through the event broker.
 */
#include "engine/physics/collider.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_counter_strike_manager.h"
#include "game/shell/level/level_tutorial_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_resource.h"
#include "game/world/collectibles/collector.h"
#include "game/world/world_api.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

constexpr int kFreeForAllLevel = 17;
constexpr int kLessonLevel = 18;

class LevelVariants : public ChaseTest {
public:
    // The record is saved before the game starts. The round begun by StartPlaying() is then left
    // for the lobby, and the closing Play() enters the round that the tests examine.
    void PlayLevel(int level) {
        SaveLevelRecord({.level = level});
        StartPlaying(kFirstHiderRound);
        QuitToLobby();
        Play();
    }

    // Throws std::bad_cast if the level in play is not a free-for-all, so call it only after
    // PlayLevel(kFreeForAllLevel).
    static LevelCounterStrikeManager& FreeForAll() { return dynamic_cast<LevelCounterStrikeManager&>(Level()); }
    static Character& FirstBot() { return *Level().characters.at(1); }

    /// Kills the first bot where it stands, and returns the pickups that it leaves.
    std::vector<Ref<Collectible>> Fell(float carriedGold) {
        Character& bot = FirstBot();
        // The gold has to be in the bot's hands before it dies, because the drop depends on what
        // it carries. Zero leaves the collector untouched.
        if (carriedGold > 0)
            bot.collector->AddResource({.collectibleType = CollectibleType::Gold, .amount = carriedGold});
        // New pickups are appended to the level's list, so the entries from the old size onwards
        // are the ones this death left. With 10 before and 15 after, the result is entries 10 to
        // 14, and with no drop it is empty.
        const size_t before = Level().collectibles.size();
        bot.SetCanDie(true);
        EXPECT_TRUE(bot.Die(nullptr));
        return {Level().collectibles.begin() + static_cast<std::ptrdiff_t>(before), Level().collectibles.end()};
    }
};

TEST_F(LevelVariants, EveryoneWhoFallsInTheFreeForAllLeavesARingOfGold) {
    PlayLevel(kFreeForAllLevel);
    // A zero chance rules out the rare pickup, so each one can be compared with the gold parameter
    // below.
    FreeForAll().chanceRainbowSpawn = 0;
    const Vec3 body = FirstBot().GetPosition();
    const std::vector<Ref<Collectible>> ring = Fell(2);
    ASSERT_EQ(ring.size(), 5) << "three, and the two that it carried";
    // The pickups need time to fly out from the body, and their distances are meaningful only
    // after they land.
    RunSeconds(1.1f);
    for (const Ref<Collectible>& pickup : ring) {
        EXPECT_EQ(pickup->parameter, FreeForAll().goldParameter);
        EXPECT_LE(glm::distance(pickup->GetPosition(), body), LevelCounterStrikeManager::kRingRadius + 15);
        EXPECT_GT(glm::distance(pickup->GetPosition(), body), 1) << "it landed out on the ring";
    }
}

TEST_F(LevelVariants, ASureChanceMakesEveryPickupOfTheRingTheRareOne) {
    PlayLevel(kFreeForAllLevel);
    // At a chance of 1 no draw can turn out as plain gold, so the result does not depend on the
    // random numbers. The bot carries nothing here, which leaves just the pickups that a death
    // always gives.
    FreeForAll().chanceRainbowSpawn = 1;
    for (const Ref<Collectible>& pickup : Fell(0)) EXPECT_EQ(pickup->parameter, FreeForAll().rainbowParameter);
}

TEST_F(LevelVariants, NoRingIsDroppedWhileALevelLoads) {
    PlayLevel(kFreeForAllLevel);
    // The flag is raised only around the death. The unit of gold that the bot carries must not
    // drop either.
    Game().IsLevelLoading = true;
    EXPECT_TRUE(Fell(1).empty());
    Game().IsLevelLoading = false;
}

TEST_F(LevelVariants, TheLessonShutsTheFirstBotInACupboardOnlyInTheFirstPlay) {
    PlayLevel(kLessonLevel);
    EXPECT_EQ(Level().playerWeaponIndex, -1) << "only a monster's lesson picks its weapon model";
    const std::vector<Ref<ClosetController>>& closets = Level().worldAPI->AllClosetsInMap;
    // Counts the closets that hold the first bot, and is evaluated anew at each call, so the same
    // check serves before and after the door opens.
    const auto holding = [&] {
        return std::ranges::count_if(closets,
                                     [](const Ref<ClosetController>& c) { return c->containCharacter == &FirstBot(); });
    };
    ASSERT_EQ(holding(), 1);

    // The assertion above ends the test if no closet holds the bot, so the search has something to
    // find before its result is dereferenced.
    const auto closet = std::ranges::find_if(closets, [](const Ref<ClosetController>& c) { return c->IsContain; });
    (*closet)->OpenDoorManual({});
    RunSeconds(1);
    ASSERT_EQ(holding(), 0);
    // Leaving and entering play through events starts a second play within the same level, without
    // loading it again. The bot has to be out of the closet beforehand, or the final count could
    // not tell a new lock-up from the old one.
    EventBroker::GetInstance()->EmitExitIngameState();
    EventBroker::GetInstance()->EmitEnterIngameState();
    EXPECT_EQ(holding(), 0) << "a second play locks nobody up";
}

}  // namespace
}  // namespace fennick
