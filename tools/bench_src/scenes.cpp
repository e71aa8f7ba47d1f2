#include "bench.h"
#include "engine/animation/timeline_player.h"

namespace fennick {

void BenchStartup(Bench& bench) {
    bench.MeasureWait("start_to_first_frame", 40, [&] {
        bench.Restart();
        bench.StartGame();
    });
}

void BenchPlayroom(Bench& bench) {
    bench.Restart();
    bench.MeasureWait("playroom_load", 100, [&] { bench.LoadScene("playroom"); });
    bench.MeasureSimulation("playroom", 1200);
    bench.MeasureFrames("playroom", 200);
    bench.At<TimelinePlayer>("Tour")->Play();
    bench.MeasureFrames("playroom_flight", 240);
    bench.MultiplyProps();
    bench.MeasureSimulation("playroom_tenfold_props", 1200, {}, 2);
}

}  // namespace fennick
