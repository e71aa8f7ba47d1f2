#include "engine/terrain/voxel_terrain.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/model/model.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain_save.h"
#include "platform/threads.h"
#include "support/game_test.h"

namespace fennick {
namespace {

/// 8 by 8 and 3 deep, with its top at y 0, in bands of pure red, green and blue that are easy to tell apart.
const std::string kPatchYaml = R"(
- name: Patch
  layer: Floor
  VoxelTerrain:
    size: [8, 3, 8]
    headroom: 4
    voxelSize: 0.5
    chunkCells: 8
    layers: [{depth: 0, color: "#ff0000"}, {depth: 0.75, color: "#00ff00"}, {depth: 1.75, color: "#0000ff"}]
    undiggable: [{center: [3, -1, 3], size: [1, 2, 1]}]
    saveName: patch
)";

TerrainStroke Dig(float size, TerrainBrush brush = TerrainBrush::Sphere) { return {.brush = brush, .size = size}; }

/// With threads, and without them as on a web page, where the worker's jobs are done on the game's thread: every
/// stroke must show the same surfaces on the same frames either way.
class Terrain : public GameTest, public testing::WithParamInterface<bool> {
public:
    Terrain() { Threads::SetAvailable(GetParam()); }
    ~Terrain() override { Threads::SetAvailable(true); }

    VoxelTerrain& Load() {
        LoadYaml(kPatchYaml);
        return *At<VoxelTerrain>("Patch");
    }

    /// Makes the stroke and runs frames until it shows.
    void Stroke(Vec3 at, const TerrainStroke& stroke) {
        VoxelTerrain& terrain = *At<VoxelTerrain>("Patch");
        bool shown = false;
        const uint64_t id = terrain.ModifyAsync(at, stroke, {terrain, [&] { shown = true; }});
        ASSERT_TRUE(RunUntil([&] { return shown; }));
        EXPECT_FALSE(terrain.IsModifying(id));
    }

    /// Where a ray straight down from high above meets the terrain's surface.
    std::optional<float> GroundBelow(float x, float z, float from = 10) {
        const auto hit = Physics::CastRay({{x, from, z}, kDown}, 50);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

    std::filesystem::path Journal() const { return options.dataFolder / "terrain" / "patch.journal"; }
    std::filesystem::path Snapshot() const { return options.dataFolder / "terrain" / "patch.snapshot"; }

    /// The mesh of each chunk that has a surface, by name.
    std::map<std::string, const Mesh*> ChunkMeshes() {
        std::map<std::string, const Mesh*> meshes;
        for (const Ref<MeshRenderer>& renderer : ObjectAt("Patch")->FindAllInChildren<MeshRenderer>()) {
            if (renderer->Object().IsActive()) meshes[renderer->Object().name] = renderer->mesh.Get();
        }
        return meshes;
    }

    /// The colour of the surface's vertex nearest a point.
    Vec4 ColorNear(Vec3 point) {
        float nearest = kInfinity;
        Vec4 color(0);
        for (const auto& [name, mesh] : ChunkMeshes()) {
            const MeshPart& part = mesh->parts.at(0);
            for (size_t i = 0; i < part.positions.size(); ++i) {
                if (const float away = distance(part.positions[i], point); away < nearest) {
                    nearest = away;
                    color = part.colors[i];
                }
            }
        }
        return color;
    }
};

/// Which of red, green and blue is strongest, whatever the shading.
int Band(Vec4 color) { return color.g > color.r && color.g > color.b ? 1 : color.b > color.r ? 2 : 0; }

TEST_P(Terrain, AStrokeCarvesWhereAskedOnceItShows) {
    VoxelTerrain& terrain = Load();
    EXPECT_TRUE(terrain.IsSolidAt({0, -0.3f, 0}));
    EXPECT_FALSE(terrain.IsSolidAt({0, 0.3f, 0}));
    EXPECT_NEAR(GroundBelow(0, 0).value(), 0, 0.05);

    bool shown = false;
    const uint64_t id = terrain.ModifyAsync({0, 0, 0}, Dig(3), {terrain, [&] { shown = true; }});
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(terrain.IsModifying(id));
    EXPECT_FALSE(terrain.IsSolidAt({0, -1, 0})) << "the soil itself changes at once";
    EXPECT_NEAR(GroundBelow(0, 0).value(), 0, 0.05) << "the collider has not caught up yet";
    // Always four frames later, however quick the worker, so that a run on a fixed clock plays the same each time.
    RunFrames(3);
    EXPECT_FALSE(shown);
    EXPECT_NEAR(GroundBelow(0, 0).value(), 0, 0.05);
    RunFrames();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(terrain.IsModifying(id));

    for (const Vec3& inside : {Vec3(0, -1.4f, 0), Vec3(1.4f, -0.2f, 0), Vec3(0, -0.5f, -1.2f)}) {
        EXPECT_FALSE(terrain.IsSolidAt(inside)) << inside.x << " " << inside.y << " " << inside.z;
    }
    for (const Vec3& outside : {Vec3(0, -1.7f, 0), Vec3(1.7f, -0.2f, 0), Vec3(2, -1.2f, 2)}) {
        EXPECT_TRUE(terrain.IsSolidAt(outside)) << outside.x << " " << outside.y << " " << outside.z;
    }
    // The ray passes where the soil was and meets the hole's new floor; beside the hole the ground is as it was.
    EXPECT_NEAR(GroundBelow(0, 0).value(), -1.5, 0.15);
    EXPECT_NEAR(GroundBelow(0.8f, 0).value(), -std::sqrt(1.5f * 1.5f - 0.8f * 0.8f), 0.15);
    EXPECT_NEAR(GroundBelow(2.5f, 0).value(), 0, 0.05);
}

TEST_P(Terrain, ATunnelDugSidewaysKeepsItsCeiling) {
    VoxelTerrain& terrain = Load();
    for (float x = -3; x <= 1; x += 0.5f) Stroke({x, -1.5f, 0}, Dig(1, TerrainBrush::Cube));

    EXPECT_FALSE(terrain.IsSolidAt({0, -1.5f, 0}));
    EXPECT_TRUE(terrain.IsSolidAt({0, -0.5f, 0}));
    EXPECT_NEAR(GroundBelow(0, 0).value(), 0, 0.05) << "the top is whole above the tunnel";
    EXPECT_NEAR(GroundBelow(0, 0, -1.5f).value(), -2, 0.15) << "the tunnel's floor";
    const auto ceiling = Physics::CastRay({{0, -1.5f, 0}, kUp}, 5);
    ASSERT_TRUE(ceiling);
    EXPECT_NEAR(ceiling->point.y, -1, 0.15);
    EXPECT_LT(ceiling->normal.y, -0.9f) << "the ceiling faces down into the tunnel";

    // At the block's edge the soil beyond stands as a wall, not a window.
    Stroke({4, 0, -2}, Dig(2));
    const auto wall = Physics::CastRay({{3.4f, -0.5f, -2}, kRight}, 5);
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->point.x, 4.25f, 0.2f);
    EXPECT_LT(wall->normal.x, -0.9f);
}

TEST_P(Terrain, EachBrushAndActionShapesTheSoil) {
    struct Case {
        const char* name;
        TerrainStroke stroke;
        Vec3 at;
        std::vector<Vec3> air;
        std::vector<Vec3> soil;
    };
    const std::vector<Case> cases = {
        {"sphere", Dig(2), {0, 0, 0}, {{0, -0.8f, 0}}, {{0.7f, -0.7f, 0.7f}, {0, -1.2f, 0}}},
        {"cube", Dig(2, TerrainBrush::Cube), {0, 0, 0}, {{0.7f, -0.7f, 0.7f}}, {{0, -1.3f, 0}, {1.3f, -0.5f, 0}}},
        {"cone carved downwards",
         {.brush = TerrainBrush::Stalagmite, .size = 1.5f, .stalagmiteHeight = 2.5f, .stalagmiteUpsideDown = true},
         {0, 0, 0},
         {{0, -0.3f, 0}, {0, -1.6f, 0}},
         {{0.6f, -1.6f, 0}, {0, -2.8f, 0}}},
        {"stalagmite built upwards",
         {.brush = TerrainBrush::Stalagmite, .action = TerrainAction::Fill, .size = 1.5f, .stalagmiteHeight = 3},
         {0, 0, 0},
         {{0.6f, 1.6f, 0}, {0, 3.3f, 0}},
         {{0, 0.3f, 0}, {0, 1.6f, 0}}},
        {"a weak dig leaves the soil", {.opacity = 0.3f, .size = 2}, {0, 0, 0}, {}, {{0, -0.3f, 0}}},
        {"a target above the surface leaves it",
         {.opacity = 0.7f, .size = 2, .opacityIsTarget = true},
         {0, 0, 0},
         {},
         {{0, -0.3f, 0}}},
        {"a target below it carves",
         {.opacity = 0.2f, .size = 2, .opacityIsTarget = true},
         {0, 0, 0},
         {{0, -0.3f, 0}},
         {}},
        {"a fill of air",
         {.action = TerrainAction::Fill, .size = 1},
         {-2, 0.5f, -2},
         {{-2, 1.3f, -2}},
         {{-2, 0.6f, -2}}},
        {"undiggable soil holds", Dig(3), {3, 0, 3}, {{1.8f, -0.4f, 3}}, {{3, -0.4f, 3}, {3, -1.6f, 3}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        LoadYaml(kPatchYaml);
        VoxelTerrain& terrain = *At<VoxelTerrain>("Patch");
        Stroke(one.at, one.stroke);
        for (const Vec3& point : one.air) EXPECT_FALSE(terrain.IsSolidAt(point)) << point.x << " " << point.y;
        for (const Vec3& point : one.soil) EXPECT_TRUE(terrain.IsSolidAt(point)) << point.x << " " << point.y;
        ObjectAt("Patch")->Destroy();
        RunFrames();
    }
}

TEST_P(Terrain, OnlyTheChunksAroundAStrokeAreRebuilt) {
    Load();
    // 16 by 14 by 16 cells in chunks of 8: the top runs through the lower row of four, and the upper row is air.
    std::map<std::string, const Mesh*> before = ChunkMeshes();
    EXPECT_EQ(before.size(), 4u);
    EXPECT_FALSE(before.contains("Chunk 0 1 0")) << "a chunk with no surface has no mesh or collider";

    // Inside chunk 0 0 0, which spans -4 to 0 in x and z.
    Stroke({-2, 0, -2}, Dig(1));
    std::map<std::string, const Mesh*> after = ChunkMeshes();
    for (const auto& [name, mesh] : before) EXPECT_EQ(after.at(name) != mesh, name == "Chunk 0 0 0") << name;

    // Across the seam at x 0.
    before = after;
    Stroke({0, -1.5f, -2}, Dig(1.5f));
    after = ChunkMeshes();
    EXPECT_NE(after.at("Chunk 0 0 0"), before.at("Chunk 0 0 0"));
    EXPECT_NE(after.at("Chunk 1 0 0"), before.at("Chunk 1 0 0"));
    EXPECT_EQ(after.at("Chunk 0 0 1"), before.at("Chunk 0 0 1"));
    EXPECT_EQ(after.at("Chunk 1 0 1"), before.at("Chunk 1 0 1"));

    // A mound up into the upper row gives its chunk a surface, and taking it away again takes that away.
    Stroke({-2, 0.5f, -2}, {.action = TerrainAction::Fill, .size = 3});
    EXPECT_TRUE(ChunkMeshes().contains("Chunk 0 1 0"));
    EXPECT_NE(GroundBelow(-2, -2).value(), 0);
    Stroke({-2, 0.5f, -2}, Dig(3.4f));
    EXPECT_FALSE(ChunkMeshes().contains("Chunk 0 1 0"));
}

TEST_P(Terrain, TheSurfaceShowsTheBandsAndWhatAFillLaysDown) {
    Load();
    EXPECT_EQ(Band(ColorNear({0, 0, 0})), 0);
    Stroke({0, 0, 0}, Dig(4, TerrainBrush::Cube));
    EXPECT_EQ(Band(ColorNear({0, -1, 2})), 1) << "the pit's wall, a unit down";
    EXPECT_EQ(Band(ColorNear({0, -2, 0})), 2) << "its floor";
    const float open = ColorNear({3, 0, 0}).r;
    const float shaded = ColorNear({1.9f, -1.9f, 0}).r / open;
    EXPECT_LT(shaded, 0.8f) << "the foot of the wall is shaded by it";

    Stroke({0, -1.5f, 0}, {.action = TerrainAction::Fill, .textureIndex = 1, .size = 2});
    EXPECT_EQ(Band(ColorNear({0, -0.5f, 0})), 1) << "the mound is of the soil laid down";
}

TEST_P(Terrain, PersistedStrokesSurviveARestart) {
    VoxelTerrain& terrain = Load();
    EXPECT_FALSE(std::filesystem::exists(Journal())) << "an untouched terrain has no save";
    Stroke({-2, 0, 0}, Dig(2));
    Stroke({2, 0, 0}, Dig(2));
    terrain.PersistAll();
    Stroke({0, 0, 2}, Dig(2));

    Restart();
    VoxelTerrain& again = Load();
    EXPECT_FALSE(again.IsSolidAt({-2, -0.5f, 0}));
    EXPECT_FALSE(again.IsSolidAt({2, -0.5f, 0}));
    EXPECT_TRUE(again.IsSolidAt({0, -0.5f, 2})) << "a stroke that was never persisted";
    EXPECT_NEAR(GroundBelow(2, 0).value(), -1, 0.15) << "the colliders are built from the save";
    EXPECT_FALSE(again.IsSolidAt({5, -1, 0})) << "beside the block there is no soil to be in";

    // The next strokes go on after the loaded ones.
    Stroke({0, 0, 2}, Dig(2));
    again.PersistAll();
    Restart();
    // Hidden, it has not been created, and answers all the same.
    LoadYaml("[{name: Shed, active: false, children: [{name: Patch, VoxelTerrain: {saveName: patch}}]}]");
    const VoxelTerrain& hidden = *ObjectAt("Shed/Patch")->Find<VoxelTerrain>();
    EXPECT_FALSE(hidden.IsSolidAt({0, -0.5f, 2}));
    EXPECT_FALSE(hidden.IsSolidAt({-2, -0.5f, 0}));
    EXPECT_TRUE(hidden.IsSolidAt({0, -0.5f, 0}));
}

TEST_P(Terrain, StrokesThatCannotBeWrittenWaitForTheNextTry) {
    VoxelTerrain& terrain = Load();
    // A folder where the journal should be: nothing can be appended to it.
    std::filesystem::create_directories(Journal());
    Stroke({-2, 0, 0}, Dig(2));
    terrain.PersistAll();
    // The journal is written by the worker, whose pace the game's clock does not set: wait for it in real time.
    // Each failed try is logged, and how many tries there are depends on that pace.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CountLogged("could not be written") == 0 && std::chrono::steady_clock::now() < giveUp) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(CountLogged("could not be written"), 1);

    std::filesystem::remove(Journal());
    Stroke({2, 0, 0}, Dig(2));
    terrain.PersistAll();
    Restart();
    VoxelTerrain& again = Load();
    EXPECT_FALSE(again.IsSolidAt({-2, -0.5f, 0}));
    EXPECT_FALSE(again.IsSolidAt({2, -0.5f, 0}));
}

TEST_P(Terrain, ADamagedJournalKeepsTheStrokesBeforeTheDamage) {
    const std::vector<Vec3> places = {{-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}};
    const auto dugAt = [&] {
        std::vector<bool> dug;
        dug.reserve(places.size());
        for (const Vec3& place : places) dug.push_back(!At<VoxelTerrain>("Patch")->IsSolidAt(place + kDown * 0.5f));
        return dug;
    };
    {
        VoxelTerrain& terrain = Load();
        for (const Vec3& place : places) {
            Stroke(place, Dig(1.5f));
            terrain.PersistAll();
        }
    }
    // The journal is written off the main thread; the end of the run waits for it.
    Restart();
    const auto size = std::filesystem::file_size(Journal());
    const auto recordSize = (size - 8) / places.size();

    // A kill in the middle of writing the last record.
    std::filesystem::resize_file(Journal(), size - 5);
    Restart();
    Load();
    EXPECT_THAT(dugAt(), testing::ElementsAre(true, true, true, false));
    EXPECT_EQ(CountLogged("is damaged after 3 strokes"), 1);

    // A byte spoiled in the second record; the strokes after it are lost, and a new one is kept after the first.
    {
        std::fstream file(Journal(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(8 + recordSize + recordSize / 2));
        file.put('\x5a');
    }
    Restart();
    Load();
    EXPECT_THAT(dugAt(), testing::ElementsAre(true, false, false, false));
    Stroke(places[3], Dig(1.5f));
    At<VoxelTerrain>("Patch")->PersistAll();
    Restart();
    Load();
    EXPECT_THAT(dugAt(), testing::ElementsAre(true, false, false, true));

    // Rubbish, or no file at all, is an untouched terrain.
    for (const bool rubbish : {true, false}) {
        if (rubbish) std::ofstream(Journal(), std::ios::binary) << std::string(300, '\x07');
        if (!rubbish) std::filesystem::remove(Journal());
        Restart();
        Load();
        EXPECT_THAT(dugAt(), testing::ElementsAre(false, false, false, false));
    }
}

TEST_P(Terrain, AJournalWriteCutShortIsTakenBackSoLaterStrokesAreKept) {
    const TerrainSave save(options.dataFolder / "terrain", "cut");
    const auto stroke = [](std::uint64_t sequence) {
        return SavedStroke{.sequence = sequence, .point = {float(sequence), 0, 0}, .stroke = Dig(1)};
    };
    ASSERT_TRUE(save.Append(std::vector{stroke(1)}));

    // A disk that fills up in the middle of the next write.
    const auto before = std::filesystem::file_size(save.GetJournalPath());
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cramped = old;
    cramped.rlim_cur = before + 10;
    setrlimit(RLIMIT_FSIZE, &cramped);
    const bool written = save.Append(std::vector{stroke(2), stroke(3)});
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(std::filesystem::file_size(save.GetJournalPath()), before);

    // The next try lands after the good record, and a load finds all three.
    ASSERT_TRUE(save.Append(std::vector{stroke(2), stroke(3)}));
    const TerrainSave::Loaded loaded = save.Load(GridShape({8, 3, 8}, 4, 0.5f));
    EXPECT_TRUE(loaded.problems.empty());
    ASSERT_EQ(loaded.strokes.size(), 3u);
    EXPECT_EQ(loaded.lastSequence, 3u);
}

TEST_P(Terrain, ASnapshotSparesTheReplayAndADamagedOneFallsBackToTheJournal) {
    // Each stroke takes out one sample of the top row, so that each can be told apart.
    constexpr int kStrokes = 140;
    const auto place = [](int i) {
        const int row = i / 15;
        return Vec3(-3.5f + 0.5f * static_cast<float>(i % 15), -0.25f, -3.5f + 0.5f * static_cast<float>(row));
    };
    const auto countDug = [&] {
        int dug = 0;
        for (int i = 0; i < kStrokes; ++i) dug += !At<VoxelTerrain>("Patch")->IsSolidAt(place(i));
        return dug;
    };
    {
        VoxelTerrain& terrain = Load();
        // Each saved once it shows, as the game does.
        for (int i = 0; i < kStrokes; ++i) {
            Stroke(place(i), Dig(0.5f));
            terrain.PersistAll();
        }
        terrain.WaitForStrokes();
        terrain.PersistAll();
        EXPECT_EQ(countDug(), kStrokes);
    }
    Restart();
    EXPECT_TRUE(std::filesystem::exists(Snapshot()));
    Load();
    EXPECT_EQ(countDug(), kStrokes);

    // The second record spoiled: it and all after it are lost, but the snapshot still holds the first 128.
    {
        std::fstream file(Journal(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(100);
        file.write("spoiled", 7);
    }
    Restart();
    Load();
    EXPECT_EQ(countDug(), 128);

    // With the snapshot spoiled too, what is left of the journal is replayed.
    std::filesystem::resize_file(Snapshot(), std::filesystem::file_size(Snapshot()) / 2);
    Restart();
    Load();
    EXPECT_EQ(countDug(), 1);
    EXPECT_EQ(CountLogged("snapshot patch.snapshot is damaged"), 1);
}

INSTANTIATE_TEST_SUITE_P(, Terrain, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Threads" : "OneThread"; });

}  // namespace
}  // namespace fennick
