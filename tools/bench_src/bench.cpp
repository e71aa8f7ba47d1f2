/*
 * Measures how long the game's work takes and holds it to limits scaled to the machine. Two
 * yardsticks are timed on construction, and most later limits are multiples of their medians. Each
 * measurement collects sorted timings, then prints a name, a value and a limit per line; going
 * over any limit sets a flag that stays set. Lines with a dash for a limit are for information
 * only.
 */
#include "bench.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "cold_start.h"
#include "draw_yardstick.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/frame_stats.h"
#include "engine/scene/engine.h"
#include "engine/scene/spawn.h"
#include "finish.h"
#include "physics_yardstick.h"

namespace fennick {
namespace {

/// The milliseconds that each of several runs of some work took.
class Timings {
public:
    Timings(int runs, const Bench::Action& work, const Bench::Action& prepare = {}) {
        for (int i = 0; i < runs; ++i) {
            // Runs before the clock starts, so neither a player's action nor a clean-up counts
            // towards the time.
            if (prepare) prepare();
            const auto start = std::chrono::steady_clock::now();
            work();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
    }

    // The index rounds down: of 100 runs, the 99th percentile is index 98, the second slowest. A
    // single run is its own median.
    double GetPercentile(int percent) const { return times[(times.size() - 1) * percent / 100]; }
    double GetMedian() const { return GetPercentile(50); }
    double GetWorst() const { return times.back(); }

private:
    std::vector<double> times;
};

}  // namespace

Bench::Bench() {
    physicsMs = Timings(300, MakePhysicsYardstick()).GetMedian();
    drawMs = Timings(100, MakeDrawYardstick()).GetMedian();
    fmt::print("# renderer: {}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    fmt::print("P_ms {:.3f} -\nD_ms {:.3f} -\n", physicsMs, drawMs);
}

void Bench::Report(const std::string& name, double value, double limit) {
    // Only the printed numbers are rounded; the comparison below uses the exact ones.
    fmt::print("{} {:g} {:g}\n", name, std::round(value * 1000) / 1000, std::round(limit * 1000) / 1000);
    std::fflush(stdout);
    overBudget |= value > limit;
}

void Bench::RunDrawnFrame() {
    engine->RunFrame(true);
    FinishDrawing();
}

void Bench::MeasureSimulation(const std::string& name, int frames, const Action& act, double slack) {
    const Timings timings(
        frames, [this] { RunFrames(); }, act);
    // With a yardstick of 0.5 ms and a slack of 1, the median may take 1 ms and the 99th
    // percentile 2.5 ms.
    Report(name + "_simulation_median_ms", timings.GetMedian(), 2 * physicsMs * slack);
    Report(name + "_simulation_p99_ms", timings.GetPercentile(99), 5 * physicsMs * slack);
}

void Bench::MeasureFrames(const std::string& name, int frames, const Action& act) {
    // Meshes that have rested this long are batched, as they are in play.
    constexpr int kWarmUpFrames = 40;
    for (int i = 0; i < kWarmUpFrames; ++i) RunDrawnFrame();
    FrameStats most;
    const auto runFrame = [&] {
        RunDrawnFrame();
        const FrameStats frame = GetFrameStats();
        // Each count keeps its own highest value, so the four may come from different frames.
        most = {std::max(most.draws, frame.draws), std::max(most.triangles, frame.triangles),
                std::max(most.textureDraws, frame.textureDraws),
                std::max(most.textureTriangles, frame.textureTriangles)};
    };
    const Timings timings(frames, runFrame, act);
    Report(name + "_frame_median_ms", timings.GetMedian(), 1.5 * drawMs);
    Report(name + "_frame_p99_ms", timings.GetPercentile(99), 3 * drawMs);
    Report(name + "_draws", most.draws, 150);
    Report(name + "_triangles", most.triangles, 60000);
    // The share of the cameras that draw to textures, which has no budget of its own.
    fmt::print("{0}_texture_draws {1} -\n{0}_texture_triangles {2} -\n", name, most.textureDraws,
               most.textureTriangles);
}

void Bench::MeasureWorstFrame(const std::string& name, int frames, const Action& act) {
    constexpr int kWarmUpFrames = 40;
    for (int i = 0; i < kWarmUpFrames; ++i) RunDrawnFrame();
    // The player's action is part of the frame here: a stroke starts inside one.
    const Timings timings(frames, [&] {
        act();
        RunDrawnFrame();
    });
    fmt::print("{}_frame_median_ms {:.3f} -\n", name, timings.GetMedian());
    // Measured against its own median rather than a yardstick, so this finds hitches, not general
    // slowness.
    Report(name + "_worst_frame_ms", timings.GetWorst(), 2 * timings.GetMedian());
}

void Bench::FaceBusiestView(Steering& steering, Vec3 eye) {
    constexpr int kStepDegrees = 30;
    // Sorted by triangles, so the last entry is the busiest view. Of two views with equal counts,
    // the later one stays.
    std::map<int, Vec3> viewsByTriangles;
    for (int yaw = 0; yaw < 360; yaw += kStepDegrees) {
        const Vec3 ahead = eye + Euler(0, static_cast<float>(yaw), 0) * kForward * 100.f;
        steering.Face(ahead);
        RunDrawnFrame();
        viewsByTriangles[GetFrameStats().triangles] = ahead;
    }
    steering.Face(viewsByTriangles.rbegin()->second);
}

void Bench::MeasureWait(const std::string& name, double limitInD, const Action& work) {
    const Timings timings(1, [&] {
        work();
        RunDrawnFrame();
    });
    Report(name + "_ms", timings.GetMedian(), limitInD * drawMs);
}

void Bench::MeasureColdStart(const std::string& name, double limitInD) {
    constexpr int kLaunches = 5;
    const std::filesystem::path dataFolder = options.dataFolder / "cold_start";
    std::optional<ColdStart> launch;
    // Runs before every launch, so each starts without a save. The earlier launch is let go before
    // its folder is removed.
    const auto clearUp = [&] {
        launch.reset();
        std::filesystem::remove_all(dataFolder);
    };
    const Timings timings(
        kLaunches, [&] { launch.emplace(dataFolder).WaitForFirstFrame(); }, clearUp);
    Report(name + "_ms", timings.GetMedian(), limitInD * drawMs);
}

void Bench::MultiplyProps() {
    constexpr int kPerRow = 30;
    constexpr float kSpacing = 3;
    const Vec3 corner(500, 0, 500);
    // The floor is 1 thick and centred at -0.5, so its top lies at height 0. It reaches from 300
    // to 700 each way, which leaves room for rows that start at 500 and end at 587.
    LoadYaml("[{at: [500, -0.5, 500], static: true, layer: Floor, BoxCollider: {size: [400, 1, 400]}}]");
    int made = 0;
    for (const Ref<RigidBody>& prop : Scenes::FindAll<RigidBody>()) {
        // Passes over bodies that are not loose props: kinematic ones, walkers and those that
        // belong to a figure.
        if (prop->IsKinematic() || prop->IsWalker() || prop->figure) continue;
        for (int copy = 0; copy < 9; ++copy, ++made) {
            // Copy number 31 lands in column 1 of row 1, at (503, 0.15, 503): the spacing scales
            // the small height too.
            Spawn(prop, {.position = corner + Vec3(made % kPerRow, 0.05f, made / kPerRow) * kSpacing});
        }
    }
    // Gives the copies time to drop onto the floor and settle, so that later measurements find
    // them at rest.
    RunSeconds(8);
}

}  // namespace fennick
