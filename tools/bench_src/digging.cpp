#include "bench.h"
#include "engine/scene/scenes.h"
#include "engine/terrain/voxel_terrain.h"
#include "game/characters/actor/character.h"

namespace fennick {
namespace {

constexpr int kSavedStrokes = 500;
/// A stroke each tenth of a second, as fast as the shovel digs.
constexpr int kFramesBetweenStrokes = 6;
constexpr int kMeasuredFrames = 600;

/// Digs the size of the shovel's at random points of a box, always the same ones.
class Digger {
public:
    explicit Digger(const Bounds& area) : area(area) {}

    void Dig(VoxelTerrain& terrain, Callback done = {}) {
        const Vec3 at(Next(area.min.x, area.max.x), Next(area.min.y, area.max.y), Next(area.min.z, area.max.z));
        terrain.ModifyAsync(at, {.size = Next(1.5f, 3)}, std::move(done));
    }

private:
    float Next(float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }

    Bounds area;
    std::uint32_t seed = 7;
};

/// The top metre and a half of the soil, short of its edges.
Bounds DiggableTop(const VoxelTerrain& terrain, float margin) {
    const Bounds whole = terrain.GetBounds();
    return {{whole.min.x + margin, whole.max.y - 1.5f, whole.min.z + margin},
            {whole.max.x - margin, whole.max.y, whole.max.z - margin}};
}

void SaveStrokes(VoxelTerrain& terrain, Digger& digger) {
    // A few at a time, as no player makes hundreds in one frame: each waiting stroke holds a copy of its soil.
    constexpr int kStrokesAtOnce = 10;
    for (int i = 0; i < kSavedStrokes; ++i) {
        digger.Dig(terrain);
        if (i % kStrokesAtOnce == kStrokesAtOnce - 1) terrain.WaitForStrokes();
    }
    terrain.WaitForStrokes();
    terrain.PersistAll();
}

/// Digs every few frames, each stroke saved once it shows, as the game does.
void MeasureDigging(Bench& bench, const std::string& name, VoxelTerrain& terrain, Digger& digger) {
    int frame = 0;
    bench.MeasureWorstFrame(name, kMeasuredFrames, [&] {
        if (++frame % kFramesBetweenStrokes == 0) digger.Dig(terrain, {terrain, [&terrain] { terrain.PersistAll(); }});
    });
    bench.Screenshot("bench_" + name);
}

Ref<VoxelTerrain> FindHouseTerrain() {
    const std::vector<Ref<VoxelTerrain>> found = Scenes::FindAll<VoxelTerrain>();
    return found.empty() ? nullptr : found.front();
}

/// A soil bed the size of the whole garden, in a scene of its own.
void BenchGardenSoil(Bench& bench) {
    constexpr const char* kScene = "test/dig_garden";
    bench.Restart();
    bench.LoadScene(kScene);
    // The near half, which the view looks at.
    const Bounds near{{-20, -2, -12}, {20, 0, 6}};
    Digger digger(near);
    SaveStrokes(*bench.At<VoxelTerrain>("Garden"), digger);

    bench.Restart();
    bench.MeasureWait("digging_garden_load", 100, [&] { bench.LoadScene(kScene); });
    MeasureDigging(bench, "digging_garden", *bench.At<VoxelTerrain>("Garden"), digger);
}

/// The house's own soil, seen by the cat standing on it, with all the house round it.
void BenchHouseSoil(Bench& bench) {
    bench.Restart();
    Bench::SaveReturningPlayer(kEveryRoomOpen);
    bench.StartInMenu();
    bench.PlayIntro();
    const Ref<VoxelTerrain> first = FindHouseTerrain();
    if (!first) {
        fmt::print("digging_house - -\n");
        return;
    }
    Digger digger(DiggableTop(*first, 0.5f));
    SaveStrokes(*first, digger);

    bench.Restart();
    bench.StartInMenu();
    bench.MeasureWait("digging_house_load", 100, [&] { ReloadHouse(bench); });
    bench.WaitForMenu();
    bench.PlayIntro();
    VoxelTerrain& terrain = *FindHouseTerrain();
    // Set down at one end of the bed, as after climbing into it, looking along it.
    const Bounds soil = terrain.GetBounds();
    Bench::Cat().Object().SetPosition({soil.max.x - 1, soil.max.y + 0.2f, soil.GetCenter().z});
    bench.RunSeconds(1);
    bench.AimAt({soil.min.x + 2, soil.max.y - 1, soil.GetCenter().z});
    MeasureDigging(bench, "digging_house", terrain, digger);
}

}  // namespace

void BenchDigging(Bench& bench) {
    BenchGardenSoil(bench);
    BenchHouseSoil(bench);
}

}  // namespace fennick
