#include "engine/effects/tween_player.h"
#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/house/minigames/mole_whack_interactable.h"
#include "game/house/minigames/mole_whack_unit.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "platform/preferences.h"
#include "support/pastimes_test.h"

namespace fennick {
namespace {

constexpr char kMoleWhack[] = "Pastimes/Minigames/MoleWhack/Game";

/// A save with the garden open, where the games are.
void StartInTheGarden(Pastimes& test) {
    Pastimes::SaveReturningPlayer(4);
    test.StartAtHome();
}

/// Walks to a game and opens its intro with the use button.
void OpenGame(Pastimes& test, const std::string& path) {
    test.Approach(path, 3.5f);
    test.player.Tap("ContextButtons/Use");
    if (!test.player.WaitToSee("Play!", 3)) throw Error("the intro of {} did not open", path);
}

/// Taps each mole that is up, where it shows on the screen, until the clock runs out. Returns the taps.
int WhackMolesToTheEnd(Pastimes& test, const MoleWhackInteractable& game) {
    int taps = 0;
    while (game.remainTime > 0) {
        for (const Ref<MoleWhackUnit>& mole : game.moles) {
            // A player waits until the mole is up out of its hole.
            const bool isUp = mole->retractAnimation->Object().GetLocalPosition().y > -0.3f;
            if (!mole->isOut || mole->busy || !isUp) continue;
            const Vec3 onScreen = Camera::GetMain()->WorldToScreen(mole->GetPosition() + kUp * 0.3f);
            test.player.TapAt({onScreen.x, onScreen.y});
            ++taps;
            if (taps == 3) test.Screenshot("minigames_whack_play");
            break;
        }
        test.RunFrames();
    }
    return taps;
}

TEST_F(Pastimes, WhackAMoleIsPlayedByTappingMolesAndPaysItsScoreInCookies) {
    StartInTheGarden(*this);
    const int cookies = BriselDataManager::GetCookie();
    OpenGame(*this, kMoleWhack);
    Screenshot("minigames_whack_intro");
    player.CheckLayout();
    EXPECT_FALSE(House().energySystem->isDeaccelerate) << "the intro pauses the drain";

    player.Tap("Play!");
    const MoleWhackInteractable& game = *At<MoleWhackInteractable>(kMoleWhack);
    ASSERT_TRUE(game.activated);
    EXPECT_FALSE(player.CanTouch("Jump"));
    EXPECT_TRUE(player.CanTouch("Stop"));
    const int taps = WhackMolesToTheEnd(*this, game);
    EXPECT_GT(taps, 8);
    EXPECT_GE(game.currentScore, taps * 3 / 4) << "most taps on a mole that is up should land";
    RunSeconds(3);
    Screenshot("minigames_whack_end");

    EXPECT_EQ(BriselDataManager::GetCookie(), cookies + game.currentScore);
    EXPECT_EQ(Preferences::GetInt(MoleWhackInteractable::kHighscoreKey), game.currentScore);
    EXPECT_TRUE(House().energySystem->isDeaccelerate) << "a game that ends by itself resumes the drain";
    EXPECT_TRUE(player.CanTouch("Jump"));
    EXPECT_FALSE(player.CanTouch("Stop"));
}

}  // namespace
}  // namespace fennick
