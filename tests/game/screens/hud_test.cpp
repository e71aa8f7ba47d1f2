#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/congratulation.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

class ChaseHud : public ChaseTest, public Tracked {
protected:
    /// Catches are made in the middle of a frame, and praised at its end.
    void InNextFrame(std::function<void()> call) {
        std::ignore = Tweens::DelayedCall(*this, 0, std::move(call));
        RunFrames(1);
    }

    static Congratulation& Praise() {
        return *Game().uiController->Object().FindChild("**/Praise")->Find<Congratulation>();
    }
    static const std::string& PraiseWords() { return Praise().caption->text; }
    static float BannerScale() { return Praise().image->Object().GetLocalScale().x; }
};

TEST_F(ChaseHud, PraisesThePlayersOwnCatchesOnceAFrame) {
    StartPlaying(kFirstSeekerRound);
    // Past the quest panel's slide.
    RunSeconds(1.5f);
    std::vector<Ref<Character>> pets = GetOpponents();
    ASSERT_GE(pets.size(), 3u);
    const Ref<Character> me = Level().player;

    // A bot's catch is not the player's to be praised for.
    InNextFrame([&] { Character::OnKill.Raise(pets[0], pets[1]); });
    RunFrames(1);
    EXPECT_EQ(PraiseWords(), "");
    EXPECT_FLOAT_EQ(BannerScale(), 0);

    // One of the player's own springs up, holds and shrinks away.
    InNextFrame([&] { Character::OnKill.Raise(me, pets[0]); });
    RunSeconds(0.35f);
    Screenshot("hud_praise");
    player.CheckLayout();
    EXPECT_THAT(PraiseWords(), testing::AnyOf("GOOD!", "GREAT!", "PERFECT!", "TOTAL!"));
    EXPECT_TRUE(player.Sees(PraiseWords()));
    EXPECT_NEAR(BannerScale(), 1.5f, 0.2f);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(BannerScale(), 0);

    // The banner waits for the frame's end, so two catches are one streak and never a single praise first.
    for (const auto& [count, words] : {std::pair{2, "DOUBLE CATCH!"}, {3, "MULTI CATCH!"}, {5, "ULTRA CATCH!"}}) {
        InNextFrame([&, count] {
            for (int i = 0; i < count; ++i) Character::OnKill.Raise(me, pets[i % pets.size()]);
        });
        EXPECT_EQ(Praise().GetAction()->GetCurrentFrameKill(), count);
        EXPECT_EQ(PraiseWords(), words) << count;
        // A later streak takes over the one still on the screen at once.
        RunSeconds(0.1f);
    }
    RunSeconds(0.25f);
    Screenshot("hud_streak");
    EXPECT_NEAR(BannerScale(), 1.2f, 0.2f);
}

}  // namespace
}  // namespace fennick
