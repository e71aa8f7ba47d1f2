/*
 * Plays rounds in which the player taps the speed, freeze and vision boosters, and checks what a
 * tap costs and how long its effect lasts. Speed and vision begin with turns stored through
 * SkillManager before the round starts, and a tap takes one of them. The results are read from the
 * count on the button, from the characters and from the enemy events.
 */
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/boosters/skill_manager.h"
#include "game/weapons/boosters/speed_button.h"
#include "platform/preferences.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

using Boosters = ChaseTest;

TEST_F(Boosters, EachPressSpendsAStoredTurnUntilThereIsNone) {
    SkillManager::SetSkillTurn(Skills::Speed, 2);
    StartPlaying(kFirstSeekerRound);
    SceneObject& button = Scenes::Find<SpeedButton>()->Object();
    const Text& count = *button.FindChild("Turns/Count")->Find<Text>();
    const float speed = Me().GetSpeed();
    EXPECT_EQ(count.text, "2");

    player.Tap("Boosters/Speed");
    EXPECT_EQ(count.text, "1");
    EXPECT_FALSE(button.FindChild("NoTurns")->IsActive());
    // Tapped while the first boost still runs: the turns go from 2 to 1 to 0, yet the speed is up
    // by 10 and not by 20.
    player.Tap("Boosters/Speed");
    EXPECT_FLOAT_EQ(Me().GetSpeed(), speed + 10) << "two at once give no more than one";
    EXPECT_TRUE(button.FindChild("NoTurns")->IsActive());
    EXPECT_FALSE(count.Object().IsActive());

    RunSeconds(30.5f);
    player.Tap("Boosters/Speed");
    EXPECT_FLOAT_EQ(Me().GetSpeed(), speed);
    // The default of -1 tells a stored 0 from a key that was not written. The third tap found no
    // turn and must not take the count below 0.
    EXPECT_EQ(Preferences::GetInt("Speed", -1), 0);
    EXPECT_EQ(Preferences::GetInt("BuffSpeedSuggestion"), 1);
}

TEST_F(Boosters, TheFreezeEndsOnTimeWhileTheControlsAreHidden) {
    StartPlaying(kFirstHiderRound);
    const Ref<Character> adult = GetOpponents().at(0);
    player.Tap("Boosters/Freeze");
    EXPECT_EQ(std::ranges::count(Level().characters, true, &Character::isFreeze), 1) << "allies are not frozen";
    Level().EndGame(LevelResult::Lose);
    // 19 s and then 1.5 s more bracket the end of the freeze: it must hold at 19 s and be over by
    // 20.5 s, although the round was ended in between.
    RunSeconds(19);
    EXPECT_TRUE(adult->isFreeze);
    RunSeconds(1.5f);
    EXPECT_FALSE(adult->isFreeze);
}

TEST_F(Boosters, VisionLastsUntilTheLevelEndsAndCanThenBeUsedAgain) {
    SkillManager::SetSkillTurn(Skills::Vision, 3);
    StartPlaying(kFirstHiderRound);
    std::vector<std::string> story;
    EventBroker::GetInstance()->OnShowEnemy.Add(Game(), [&] { story.emplace_back("show"); });
    EventBroker::GetInstance()->OnHideEnemy.Add(Game(), [&] { story.emplace_back("hide"); });
    player.Tap("Boosters/Vision");
    EXPECT_FALSE(player.CanTouch("Boosters/Vision"));
    Level().EndGame(LevelResult::Lose);
    Game().Revive();
    player.Tap("Boosters/Vision");
    EXPECT_THAT(story, testing::ElementsAre("show", "hide", "show"));
    EXPECT_EQ(SkillManager::GetSkillTurn(Skills::Vision), 1);
}

}  // namespace
}  // namespace fennick
