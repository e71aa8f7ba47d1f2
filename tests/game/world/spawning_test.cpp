/*
 * Checks where and when characters appear: points that spawn once, an ambush set off by the
 * player's approach, random positions that keep apart, and a shuffled draw of points. The tests in
 * the yard compare the level's characters or its log with what was there before, while the draw
 * needs nothing but a WorldAPI of its own.
 */
#include <set>

#include "game/data/roles/role.h"
#include "game/world/spawning/spawn_points.h"
#include "game/world/spawning/spawner.h"
#include "game/world/world_api.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class Spawning : public WorldTest {};

TEST_F(Spawning, APointSpawnsOnceAndOnlyARoleThatThePoolCanMake) {
    StartInYard();
    LoadYaml(R"(
- {name: Family, at: [310, 2, 0], CharacterSpawner: {}, BotSpawnPoint: {}}
- {name: Stranger, at: [310, 0, 0], CharacterSpawner: {}, SpawnAtStartLevel: {isForceToBerole: true, role: Sniper}}
)");
    const size_t before = Level().characters.size();
    // Three calls add one character: the second call on Family does nothing, and Stranger asks for
    // a role that cannot be made and only logs it. The baby stands at height 0 although its point
    // is at 2.
    for (const char* point : {"Family", "Family", "Stranger"}) At<SpawnPoint>(point)->Spawn();
    EXPECT_EQ(Level().characters.size(), before + 1);
    EXPECT_EQ(Bot().role, Role::Baby);
    EXPECT_LT(distance(Bot().GetPosition(), {310, 0, 0}), 0.1f);
    EXPECT_EQ(CountLogged("cannot spawn a Sniper"), 1);
}

TEST_F(Spawning, AnAmbusherIsHarmlessAtFirst) {
    StartInYard();
    LoadYaml("- {name: Ambush, template: world/bot_ambush, at: [300, 0, -20]}");
    RunFrames();
    // With the flag cleared the point can spawn, and it does so once the player is put near it.
    At<SpawnPoint>("Ambush")->IsSpawn = false;
    const size_t before = Level().characters.size();
    PutPlayer({0, 0, -14});
    ASSERT_EQ(Level().characters.size(), before + 1);
    // The newcomer may neither move nor kill at 1.3 s and may do both at 1.6.
    RunSeconds(1.3f);
    EXPECT_FALSE(Bot().CanMove() || Bot().CanKill());
    RunSeconds(0.3f);
    EXPECT_TRUE(Bot().CanMove() && Bot().CanKill());

    EXPECT_FLOAT_EQ(InstanceBotSpawnPoint::GetEmptyChance(1), 0.5f);
    EXPECT_FLOAT_EQ(InstanceBotSpawnPoint::GetEmptyChance(8), 0.4f);
    EXPECT_FLOAT_EQ(InstanceBotSpawnPoint::GetEmptyChance(20), 0.33f);
}

TEST_F(Spawning, RandomPositionsKeepApartWhileTheMapAllows) {
    StartInYard();
    Level().mapCenter = kYard;
    Level().mapSize = 60;
    const std::vector<Vec3> points = Spawner::GetRandomSpawnPosition(5, {kYard, kYard + kRight * 20.f});
    ASSERT_EQ(points.size(), 5);
    EXPECT_EQ(points[0], kYard);
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_GT(distance(points[i], points[j]), 11) << i << " " << j;
    }

    // A map of 4 has no room for two points 11 apart. Both are still returned and the failure is
    // logged once, whereas a map centred far from the yard gives an empty list.
    Level().mapSize = 4;
    EXPECT_EQ(Spawner::GetRandomSpawnPosition(2).size(), 2);
    EXPECT_EQ(CountLogged("Cannot find position!"), 1);
    Level().mapCenter = {1000, 0, 0};
    EXPECT_TRUE(Spawner::GetRandomSpawnPosition(1).empty());
}

TEST(SpawnPointDraw, ShufflesWithoutRepeatingEvenWhenTooManyAreAskedFor) {
    WorldAPI world;
    world.EnemySpawnPoints.resize(12);
    // Asking for 20 of 12 gives each index once. A shuffle of 12 comes out sorted once in 12!,
    // about 479 million, so the check below hardly ever fails by chance.
    const std::vector<int> drawn = world.GetRandomSpawnPoint(20);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 12);
    EXPECT_FALSE(std::ranges::is_sorted(drawn));
    EXPECT_TRUE(std::ranges::is_sorted(world.GetRandomSpawnPoint(0)));
}

}  // namespace
}  // namespace fennick
