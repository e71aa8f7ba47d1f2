#include <malloc.h>

#include "bench.h"
#include "engine/animation/timeline_player.h"
#include "game/characters/actor/character.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/family/ai_controller.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/shell/records/record_json.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

double GetHeapBytes() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
#else
    // The web's allocator has the older call alone, of the same fields.
    const struct mallinfo heap = mallinfo();
#endif
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace

void ReloadHouse(Bench& bench) {
    const Ref<RudozoVidur> before = RudozoVidur::Instance;
    FennickGameManager::SetCurrentGamemode(FennickGameManager::GameMode::Fennick);
    FennickGameManager::Instance->LoadLevel();
    bench.WaitFor("the house", [&] { return !before && RudozoVidur::Instance; });
}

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

void BenchOffice(Bench& bench) {
    constexpr int kRoundOfTwelve = 11;
    constexpr int kOfficeLevel = 15;
    bench.Restart();
    // The saved level number picks the scene that the lobby's reload brings.
    Preferences::SetText("DataLevel", RecordJson::Write(DataLevel{.level = kOfficeLevel}));
    bench.StartInLobby(kRoundOfTwelve);
    bench.MeasureWait("office_load", 100, [&] {
        const Ref<LevelManager> before = LevelManager::Instance;
        FennickGameManager::Instance->LoadLevel();
        bench.WaitFor("the office", [&] { return !before && LevelManager::Instance; });
    });
    bench.WaitForLobby();
    bench.Play();
    if (Bench::Level().characters.size() != 12) throw Error("the last round no longer has twelve characters");

    bench.player.PushJoystick({0.7f, 0.7f});
    bench.MeasureSimulation("office", 900);
    bench.player.ReleaseJoystick();

    // From the middle of the floor one sees over the desks, into the kitchenette or the meeting room.
    Steering steering = bench.Steer();
    steering.WalkTo({-2, 0, 5.5f});
    bench.FaceBusiestView(steering, Bench::Me().GetPosition());
    bench.MeasureFrames("office", 300);
    bench.Screenshot("bench_office");
    bench.MultiplyProps();
    bench.MeasureSimulation("office_tenfold_props", 900, {}, 2);
}

void BenchHouse(Bench& bench) {
    bench.Restart();
    Bench::SaveReturningPlayer(kEveryRoomOpen);
    bench.StartInMenu();
    bench.MeasureWait("house_load", 100, [&] { ReloadHouse(bench); });
    bench.WaitForMenu();
    bench.PlayIntro();

    Steering steering = bench.SteerCat();
    for (const auto& [name, place] :
         {std::pair("house_living_room", Vec3(-9, 0, 3)), {"house_garden", Vec3(4, 0, 36)}}) {
        steering.WalkTo(place);
        bench.FaceBusiestView(steering, Bench::Cat().GetPosition());
        bench.MeasureFrames(name, 200);
        bench.Screenshot(std::string("bench_") + name);
    }

    // The whole family is after the cat, which runs in circles.
    const auto provoke = [&] {
        for (const Ref<AiController>& member : Bench::House().roomManager->familyController->listMembers) {
            if (member->HasTag("Human")) member->SetChaseTarget(Bench::Cat().Object());
        }
    };
    bench.player.PushJoystick({0.7f, 0.7f});
    bench.MeasureSimulation("house_chase", 600, provoke);
    bench.MultiplyProps();
    bench.MeasureSimulation("house_chase_tenfold_props", 600, provoke, 2);
}

void BenchTrips(Bench& bench) {
    const auto travel = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            FennickGameManager::Instance->LoadChaseLevel();
            bench.WaitForLobby();
            bench.Play();
            ReloadHouse(bench);
            bench.WaitForMenu();
        }
        bench.log = {};
        return GetHeapBytes();
    };
    bench.Restart();
    Bench::SaveReturningPlayer(kEveryRoomOpen);
    bench.StartInMenu();
    // The first trips load the assets, which are kept.
    const double before = travel(3);
    bench.Report("heap_growth_over_20_trips_percent", (travel(20) / before - 1) * 100, 2);
}

}  // namespace fennick
