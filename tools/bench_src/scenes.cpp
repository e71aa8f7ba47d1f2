#include "bench.h"
#include "engine/animation/timeline_player.h"
#include "game/characters/actor/character.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

void BenchStartup(Bench& bench) { bench.MeasureColdStart("start_to_first_frame", 40); }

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

void BenchChase(Bench& bench) {
    constexpr int kRoundOfTwelve = 11;
    bench.Restart();
    bench.StartInLobby(kRoundOfTwelve);
    bench.MeasureWait("chase_load", 100, [&] {
        const Ref<LevelManager> before = LevelManager::Instance;
        FennickGameManager::Instance->LoadLevel();
        bench.WaitFor("the level", [&] { return !before && LevelManager::Instance; });
    });
    bench.WaitForLobby();
    bench.Play();
    if (Bench::Level().characters.size() != 12) throw Error("the last round no longer has twelve characters");

    bench.player.PushJoystick({0.7f, 0.7f});
    bench.MeasureSimulation("chase", 900);
    bench.player.ReleaseJoystick();

    // From here one sees down the hall and into the living room.
    Steering steering = bench.Steer();
    steering.WalkTo({-4, -7.5f, 2});
    bench.FaceBusiestView(steering, Bench::Me().GetPosition());
    bench.MeasureFrames("chase", 300);
    bench.Screenshot("bench_chase");
    bench.MultiplyProps();
    bench.MeasureSimulation("chase_tenfold_props", 900, {}, 2);
}

}  // namespace fennick
