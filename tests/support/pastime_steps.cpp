#include "support/pastime_steps.h"

#include "game/house/machines/gclicker_controller.h"

namespace fennick {

void GetOn(HouseTest& game, const Machine& machine) {
    game.Approach(fmt::format("Pastimes/Machines/{}/Blink", machine.name), 0.6f);
    ASSERT_TRUE(game.player.WaitToSee(machine.button, 3)) << machine.name;
    game.player.Tap(machine.button);
    ASSERT_TRUE(game.player.WaitToSee(machine.prompt, 5)) << machine.name;
}

float TapUntilDone(HouseTest& game, const Machine& machine, float seconds) {
    constexpr float kPauseSeconds = 0.12f;
    float played = 0;
    while (GclickerController::Instance->isPlaying && played < seconds) {
        game.player.Tap("Clicker/TapArea");
        game.RunSeconds(kPauseSeconds);
        played += kPauseSeconds;
        if (std::abs(played - 3) < kPauseSeconds / 2) game.Screenshot(fmt::format("pastimes_{}_play", machine.name));
    }
    return played;
}

void DressUp(HouseTest& game) {
    game.Approach("Pastimes/Machines/Wardrobe/Blink", 0.8f);
    ASSERT_TRUE(game.player.WaitToSee("DRESS UP", 3));
    game.player.Tap("DRESS UP");
    ASSERT_TRUE(game.player.WaitToSee("WARDROBE", 5));
}

}  // namespace fennick
