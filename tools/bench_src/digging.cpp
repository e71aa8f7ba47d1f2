#include "bench.h"
#include "engine/terrain/voxel_terrain.h"

namespace fennick {
namespace {

constexpr int kSavedStrokes = 500;
/// A stroke each tenth of a second, as fast as the shovel digs.
constexpr int kFramesBetweenStrokes = 6;

/// A dig the size of the shovel's, somewhere in the near half of the garden, where the view looks.
TerrainStroke MakeDig(Vec3& at, std::uint32_t& seed) {
    const auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    at = {next(-20, 20), next(-2, 0), next(-12, 6)};
    return {.size = next(1.5f, 3)};
}

}  // namespace

void BenchDigging(Bench& bench) {
    constexpr const char* kScene = "test/dig_garden";
    std::uint32_t seed = 7;
    bench.Restart();
    {
        bench.LoadScene(kScene);
        VoxelTerrain& terrain = *bench.At<VoxelTerrain>("Garden");
        for (int i = 0; i < kSavedStrokes; ++i) {
            Vec3 at;
            const TerrainStroke stroke = MakeDig(at, seed);
            terrain.ModifyAsync(at, stroke, {});
        }
        terrain.WaitForStrokes();
        terrain.PersistAll();
    }
    bench.Restart();
    bench.MeasureWait("digging_garden_load", 100, [&] { bench.LoadScene(kScene); });
    VoxelTerrain& terrain = *bench.At<VoxelTerrain>("Garden");
    int frame = 0;
    const auto dig = [&] {
        if (++frame % kFramesBetweenStrokes != 0) return;
        Vec3 at;
        const TerrainStroke stroke = MakeDig(at, seed);
        terrain.ModifyAsync(at, stroke, {terrain, [&terrain] { terrain.PersistAll(); }});
    };
    bench.MeasureWorstFrame("digging_garden", 600, dig);
    bench.Screenshot("bench_digging_garden");
}

}  // namespace fennick
