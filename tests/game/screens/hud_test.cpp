/*
 * Checks what the player sees during a chase: catch praise, rankings, arrows, compass, name tags,
 * minimap, crib markers and blob shadows. Most tests start a real round, let the opening panel
 * slide away, then move characters or raise game events by hand and run a frame so that the
 * display catches up. Expected places are worked out from the live camera and layout. Three plain
 * tests feed numbers straight to the static helpers for scale text, line and circle crossing, and
 * compass shares.
 */
#include "engine/effects/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/see_through_pass.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/data/roles/role.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/compass.h"
#include "game/screens/hud/congratulation.h"
#include "game/screens/hud/minimap_item.h"
#include "game/screens/hud/radar.h"
#include "game/screens/hud/render_controller.h"
#include "game/screens/hud/shadow_manager.h"
#include "game/screens/hud/ui_leaderboard.h"
#include "game/screens/hud/ui_tracker.h"
#include "game/screens/lobby/name_util.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/shell/rules/rules_manager.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

class ChaseHud : public ChaseTest, public Tracked {
protected:
    /// Catches are made in the middle of a frame, and praised at its end.
    void InNextFrame(std::function<void()> call) {
        // A delay of zero makes the call run inside the next frame's update and not between
        // frames, so the frame's end comes after it as in play.
        std::ignore = Tweens::DelayedCall(*this, 0, std::move(call));
        RunFrames(1);
    }

    static Congratulation& Praise() {
        return *Game().uiController->Object().FindChild("**/Praise")->Find<Congratulation>();
    }
    // Returns the live caption, so its words change with the next banner. It is empty until the
    // first praise.
    static const std::string& PraiseWords() { return Praise().caption->text; }
    static float BannerScale() { return Praise().image->Object().GetLocalScale().x; }

    /// A run starts in the first level, so the way to another is home from the pause screen and back.
    void PlayLevel(int number) {
        // Both numbers are saved alike before the start, and it is the second entry, from the
        // lobby, that takes up the saved level. The final wait gets past the opening panel.
        SaveLevelRecord({.level = number, .displayLevel = number});
        StartPlaying();
        QuitToLobby();
        Play();
        RunSeconds(1.5f);
    }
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
    // One more frame gives a banner that comes late the chance to show up wrongly.
    RunFrames(1);
    EXPECT_EQ(PraiseWords(), "");
    EXPECT_FLOAT_EQ(BannerScale(), 0);

    // One of the player's own springs up, holds and shrinks away.
    InNextFrame([&] { Character::OnKill.Raise(me, pets[0]); });
    // Long enough for the banner to spring up to about 1.5 times its size, and still within the
    // time that it holds.
    RunSeconds(0.35f);
    Screenshot("hud_praise");
    player.CheckLayout();
    EXPECT_THAT(PraiseWords(), testing::AnyOf("GOOD!", "GREAT!", "PERFECT!", "TOTAL!"));
    EXPECT_TRUE(player.Sees(PraiseWords()));
    EXPECT_NEAR(BannerScale(), 1.5f, 0.2f);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(BannerScale(), 0);

    // The banner waits for the frame's end, so two catches are one streak and never a single praise first.
    // The lambda copies the count by a name of its own: clang's parser cannot capture a structured binding yet.
    for (const auto& [count, words] : {std::pair{2, "DOUBLE CATCH!"}, {3, "MULTI CATCH!"}, {5, "ULTRA CATCH!"}}) {
        InNextFrame([&, count = count] {
            // The index wraps, as five catches may exceed the pets at hand: with three pets it
            // goes 0, 1, 2, 0, 1. Raising the event harms nobody, so a pet can be used again.
            for (int i = 0; i < count; ++i) Character::OnKill.Raise(me, pets[i % pets.size()]);
        });
        EXPECT_EQ(Praise().GetAction()->GetCurrentFrameKill(), count);
        EXPECT_EQ(PraiseWords(), words) << count;
        // A later streak takes over the one still on the screen at once.
        RunSeconds(0.1f);
    }
    // With the tenth of a second from the loop, the last streak has had 0.35 seconds. A streak
    // settles at about 1.2, smaller than a single praise.
    RunSeconds(0.25f);
    Screenshot("hud_streak");
    EXPECT_NEAR(BannerScale(), 1.2f, 0.2f);
}

TEST(LeaderboardScale, KeepsAtMostTwoDecimalsAndNoTrailingZeros) {
    // Rounding comes before the zeros are cut: 1.256 gives 1.26, and 0.999 gives 1.00 and so x1.
    // The zero of 10 stands before the point and must stay.
    for (const auto& [scale, text] :
         {std::pair{1.0f, "x1"}, {1.25f, "x1.25"}, {1.256f, "x1.26"}, {2.5f, "x2.5"}, {0.999f, "x1"}, {10.0f, "x10"}}) {
        EXPECT_EQ(FormatLeaderboardScale(scale), text) << scale;
    }
}

TEST_F(ChaseHud, RankingsShowTheRecordsTheyAreHanded) {
    StartPlaying(kFirstSeekerRound);
    RunSeconds(1.5f);
    UiLeaderBoardIngame& board = *Game().uiController->UiLeaderboard;
    board.Show(true, false);
    const Ref<SceneObject> next = board.myElementLeaderboard->Object();
    std::vector<InfoElementLeaderboard> list = {{1, 2.5f, "Biscuit"}, {2, 1.75f, "Pudding"}, {3, 1, "Noodle"}};
    board.SetLayout(list);
    RunFrames(1);
    // Three records fill the ordinary rows, so the separate row below them has nothing to show.
    EXPECT_FALSE(next->IsActive());
    EXPECT_TRUE(player.Sees("Pudding"));
    EXPECT_TRUE(player.Sees("x1.75"));

    list.push_back({4, 1.256f, "Waffles"});
    list.push_back({5, 0.9f, "Sprout"});
    // With five records the separate row takes the fourth, and the fifth is left out.
    board.SetLayout(list);
    RunFrames(1);
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(board.myElementLeaderboard->txtRank->text, "#4");
    EXPECT_EQ(board.myElementLeaderboard->txtScale->text, "x1.26");
    EXPECT_FALSE(player.Sees("Sprout"));
    Screenshot("hud_leaderboard");
    player.CheckLayout();

    // The final ranking: the podium has its hash, later places are bare, and each pays its own prize.
    const SceneRequest loading = Scenes::Load("ranking", LoadMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    const Ref<SceneObject> ranking = ObjectAt("Ranking");
    for (const auto& [row, record, rank, gold] :
         {std::tuple{"Row1", InfoElementLeaderboard{1, 2, "Biscuit"}, "#1", "+300"},
          {"Row2", {2, 1.5f, "Pudding"}, "#2", "+200"},
          {"Row3", {3, 1, "Noodle"}, "#3", "+150"},
          {"Row5", {5, 1, "Sprout"}, "5", "+80"}}) {
        ElementLeaderboardEndgame& shown =
            *ranking->FindChild(std::string("**/") + row)->Find<ElementLeaderboardEndgame>();
        shown.SetLayout(record);
        EXPECT_EQ(shown.txtRank->text, rank) << row;
        EXPECT_EQ(shown.txtGold->text, gold) << row;
        EXPECT_EQ(shown.txtName->text, record.Name) << row;
    }

    UIKillCounterItem& dog = *ranking->FindChild("**/Caught/Dog")->Find<UIKillCounterItem>();
    UIKillCounterItem& pig = *ranking->FindChild("**/Caught/Pig")->Find<UIKillCounterItem>();
    // Both marks begin to appear, but the pig is declared alive again in the same frame. Its mark
    // must be gone after the wait, while the dog's has grown to full size.
    dog.SetAlive(false);
    pig.SetAlive(false);
    pig.SetAlive(true);
    RunSeconds(0.6f);
    EXPECT_TRUE(dog.imgDead->Object().IsActive());
    EXPECT_FALSE(pig.imgDead->Object().IsActive());
    EXPECT_FLOAT_EQ(dog.imgDead->Object().GetLocalScale().x, 1);
    Screenshot("hud_ranking");
    player.CheckLayout();
}

TEST(Intersection, CrossesOnlyWithinBothSegments) {
    struct Case {
        Vec2 p1, p2, p3, p4;
        bool crosses;
        Vec2 at;
    };
    // The first case is a pair of diagonals that meet at (2, 2). The others cover touching ends,
    // parallel lines, and lines that would meet only beyond a segment's end.
    for (const auto& [p1, p2, p3, p4, crosses, at] : {
             Case{{0, 0}, {4, 4}, {0, 4}, {4, 0}, true, {2, 2}},
             Case{{0, 0}, {4, 0}, {2, -1}, {2, 3}, true, {2, 0}},
             // Touching at an end still counts.
             Case{{0, 0}, {2, 2}, {2, 2}, {4, 0}, true, {2, 2}},
             // Parallel, even when overlapping.
             Case{{0, 0}, {4, 0}, {1, 0}, {3, 0}, false, {}},
             Case{{0, 0}, {4, 4}, {0, 1}, {4, 5}, false, {}},
             // The lines would cross, beyond the end of one segment.
             Case{{0, 0}, {1, 1}, {0, 4}, {4, 0}, false, {}},
             // The boxes do not even overlap.
             Case{{0, 0}, {1, 1}, {5, 5}, {6, 9}, false, {}},
         }) {
        // Starts from a value that no case expects, so a crossing reported without its point would
        // be noticed.
        Vec2 found{-99};
        EXPECT_EQ(Intersection::IsLineIntersection(p1, p2, p3, p4, found), crosses) << p1.x << "," << p3.x;
        if (crosses) {
            EXPECT_NEAR(found.x, at.x, 1e-5f);
            EXPECT_NEAR(found.y, at.y, 1e-5f);
        }
    }
    // Left, top, right, bottom; a circle that only reaches the corner's line does not touch it.
    const Vec4 box{0, 10, 10, 0};
    EXPECT_TRUE(Intersection::IsRectangleIntersectWithCircle(box, {5, 5, 1}));
    // The circle's centre is 2 to the right of the box, so a radius of 2.5 reaches in. With
    // exactly 2 it merely touches, which does not count.
    EXPECT_TRUE(Intersection::IsRectangleIntersectWithCircle(box, {12, 5, 2.5f}));
    EXPECT_FALSE(Intersection::IsRectangleIntersectWithCircle(box, {12, 5, 2}));
    // The centre is 3 beyond the corner on both axes, so the corner is about 4.24 away and a
    // radius of 4 falls short, though it would reach along either axis alone.
    EXPECT_FALSE(Intersection::IsRectangleIntersectWithCircle(box, {13, 13, 4}));
}

TEST_F(ChaseHud, TheMonsterSeesArrowsTowardCatchablesOutOfViewAndInRange) {
    StartPlaying(kFirstSeekerRound);
    RunSeconds(1.5f);
    UITrackerAction& trackers =
        *Game().uiController->Object().FindChild("**/Trackers")->Find<UITracker>()->GetTrackerAction();
    ASSERT_EQ(trackers.GetActiveTrackerCount(), static_cast<int>(Level().characters.size()));
    // Relies on the trackers standing in the same order as the level's characters. The count
    // checked just before backs this up, and the name check below confirms it.
    const auto arrowOf = [&](const Ref<Character>& character) {
        const auto found = std::ranges::find(Level().characters, character);
        return trackers.GetTrackers()[static_cast<std::size_t>(found - Level().characters.begin())];
    };
    const Ref<Character> pet = GetOpponents().front();
    const Ref<Tracker> arrow = arrowOf(pet);
    EXPECT_EQ(arrow->Object().name, NameUtil::GetName(pet));
    const Camera& camera = *Camera::GetMain();

    // A point straight behind the lens projects to the middle of the screen, and is mirrored out of it.
    const Vec3 behind = camera.Object().GetPosition() - camera.Object().GetForward() * 5.f;
    EXPECT_TRUE(Tracker::IsOutOfView(arrow->GetViewportPosition(behind)));
    // The view has a margin: 1.05 still counts as seen although it is past the edge at 1, and 1.15
    // does not.
    EXPECT_FALSE(Tracker::IsOutOfView({1.05f, 0.5f, 3}));
    EXPECT_TRUE(Tracker::IsOutOfView({1.15f, 0.5f, 3}));

    // Only the monster gets arrows; then only for those in range.
    const auto placeBehind = [&](float distance) {
        const Vec3 back = glm::normalize(Vec3(camera.Object().GetForward().x, 0, camera.Object().GetForward().z));
        pet->Object().SetPosition(Me().GetPosition() - back * distance);
        RunFrames(1);
        pet->Object().SetPosition(Me().GetPosition() - back * distance);
        RunFrames(1);
        return arrow->Object().IsActive();
    };
    // A pet that walked on would spoil the distances below.
    pet->SetCanMove(false);
    EXPECT_FALSE(placeBehind(10));
    // From here the same pet at the same distance of 10 gets its arrow, so the role alone makes
    // the difference.
    Me().role = Role::NextBot;
    EXPECT_TRUE(placeBehind(10));
    EXPECT_TRUE(placeBehind(39));
    // Between 39 and 41 the pet passes out of range and the arrow goes.
    EXPECT_FALSE(placeBehind(41));
    EXPECT_TRUE(placeBehind(6));
    Screenshot("hud_tracker");
    player.CheckLayout();
    // Behind and a little below the lens: to the lower edge, and in from it by half the arrow.
    const Rect area = arrow->displayRectTransform->GetScreenRect();
    const Vec2 centre = arrow->rectTransform->GetScreenRect().GetCenter();
    // The box around a square turned by 45 degrees is wider than its side by the square root of 2,
    // so dividing by it gives half the side. A side of 40 has a box of about 56.6 and yields 20.
    const float half = arrow->rectTransform->GetScreenRect().GetSize().x / 2 / std::sqrt(2.f);
    EXPECT_TRUE(area.Contains(centre));
    EXPECT_LT(centre.y - area.min.y, half + 2);
}

TEST(CompassHeading, PutsSouthInTheMiddleAndEastAQuarterIn) {
    // South is 0.5, and the other headings lie a quarter of the strip apart. The vector (-3, -3)
    // points between south and west, halfway from 0.5 to 0.75, so length plays no part. A zero
    // vector is taken as south.
    for (const auto& [forward, share] : {std::pair{Vec2{0, -1}, 0.5f},
                                         {Vec2{1, 0}, 0.25f},
                                         {Vec2{-1, 0}, 0.75f},
                                         {Vec2{0, 1}, 1.f},
                                         {Vec2{0, 0}, 0.5f},
                                         {Vec2{-3, -3}, 0.625f}}) {
        EXPECT_NEAR(Compass::GetStripShare(Compass::GetSignedAngleFromSouth(forward)), share, 1e-4f)
            << forward.x << "," << forward.y;
    }
}

TEST_F(ChaseHud, TheCompassFollowsTheLookAndTheCatchMarksShowInTheCradleRound) {
    SaveDisplayLevel(BabyTuts::kCribLevel);
    StartPlaying(kFirstSeekerRound);
    RunSeconds(1.5f);
    const Compass& compass = *Compass::Instance;
    // Works out the share from the camera's present heading and lays it between the two boundary
    // objects, so the check holds for any screen width. Half a pixel of difference is allowed.
    const auto expectSouthMarkFollows = [&](const char* when) {
        const Vec3 forward = Camera::GetMain()->Object().GetForward();
        const float share = Compass::GetStripShare(Compass::GetSignedAngleFromSouth({forward.x, forward.z}));
        const Vec3 left = compass.boundaries[0]->GetPosition(), right = compass.boundaries[1]->GetPosition();
        const Vec3 mark = compass.SouthMark->GetPosition();
        EXPECT_NEAR(mark.x, left.x + share * (right.x - left.x), 0.5f) << when;
    };
    expectSouthMarkFollows("at the start");
    const float before = compass.SouthMark->GetPosition().x;
    // A point straight to the player's left asks for a quarter turn, which has to move the mark
    // clearly and not just within the tolerance.
    Steer().Face(Me().GetPosition() - Me().Object().GetRight() * 5.f);
    RunFrames(1);
    expectSouthMarkFollows("after a quarter turn");
    EXPECT_GT(std::abs(compass.SouthMark->GetPosition().x - before), 20);
    Screenshot("hud_compass");

    // This round teaches the cradle: every pet has its mark, until one is in bed.
    const Ref<SceneObject> mark = GetOpponents().front()->Object().FindChild("HealthBar/CatchMe");
    EXPECT_TRUE(mark->IsActive());
    EXPECT_GT(mark->GetLocalScale().x, 0);
    Steer().Face(GetOpponents().front()->GetPosition());
    RunSeconds(0.3f);
    Screenshot("hud_catch_mark");
    // Raised by hand, with no pet really put to bed: the event itself takes the marks away.
    EventBroker::GetInstance()->EmitPutBabyToCrib();
    EXPECT_FALSE(mark->IsActive());
}

TEST_F(ChaseHud, TheFirstTouchHintWaitsItsDelayAndGoesAtTheNextTouch) {
    StartPlaying(kFirstHiderRound);
    int turnedOff = 0;
    // Counts the announcement that the hint is over, which must come with the touch and not when
    // the hint appears.
    EventBroker::GetInstance()->OnTurnOffFPSTuts.Add(this, [&] { ++turnedOff; });
    LoadYaml(
        "- {name: Tuts, UITutorials: {delay: 1}, children: [{name: Hand, active: false}, {name: Words, active: "
        "false}]}");
    // At 0.8 seconds the delay of 1 has not passed; the next 0.4 take it to 1.2.
    RunSeconds(0.8f);
    EXPECT_FALSE(ObjectAt("Tuts/Hand")->IsActive() || ObjectAt("Tuts/Words")->IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(ObjectAt("Tuts/Hand")->IsActive() && ObjectAt("Tuts/Words")->IsActive());
    EXPECT_EQ(turnedOff, 0);
    player.TapAt({640, 200});
    RunFrames();
    // The touch puts away the whole object and not just the two children that the delay had shown.
    EXPECT_FALSE(ObjectAt("Tuts")->IsActive());
    EXPECT_EQ(turnedOff, 1);
}

// A mark shows how the observed one faces, against the camera's heading.
TEST_F(ChaseHud, AMarkOnTheCompassShowsItsCharactersHeadingUntilItFalls) {
    StartPlaying(kFirstHiderRound);
    RunSeconds(1.5f);
    const Compass& compass = *Compass::Instance;
    // The mark follows a bare object and not the character, so the test can turn the heading
    // freely while the character still supplies the side and the life.
    LoadYaml(
        "[{name: Mark, Element: {size: 24}, Image: {texture: theme/circle}, Observe: {target: /Heading}}, {name: "
        "Heading}]");
    const Ref<Observe> mark = At<Observe>("Mark");
    const Ref<Character> adult = GetOpponents().front();
    mark->character = adult;
    Compass::Instance->RegisterObserve(mark);
    const float left = compass.boundaries[0]->GetPosition().x, right = compass.boundaries[1]->GetPosition().x;
    const Vec3 look = Camera::GetMain()->Object().GetForward();
    // Turns the observed object and returns the mark's place as a share of the strip, 0 at the
    // left boundary and 1 at the right.
    const auto placeFacing = [&](Vec3 forward) {
        ObjectAt("Heading")->SetForward(forward);
        RunFrames();
        return (mark->GetPosition().x - left) / (right - left);
    };
    EXPECT_NEAR(placeFacing(look), 0.5f, 0.01f) << "the camera's own heading is the middle of the strip";
    EXPECT_EQ(mark->image->color, (Color{0, 1, 0, 1})) << "neither side is the monster's";
    // The cross product with up lies level and at a right angle to the look, which makes it a
    // quarter turn to one side.
    const float aside = placeFacing(glm::cross(kUp, look));
    EXPECT_NEAR(std::abs(aside - 0.5f), 0.25f, 0.01f) << "a quarter turn is a quarter of the strip away";
    // The two sides mirror each other about the middle, so their shares add up to 1, as 0.25 and
    // 0.75 do.
    EXPECT_NEAR(placeFacing(-glm::cross(kUp, look)), 1 - aside, 0.01f) << "the other way is the other side";

    // Far more damage than any health here, so the character surely falls. Its mark goes in the
    // next frame.
    adult->GetHealth()->TakeDamage(100000, Me().Object());
    ASSERT_FALSE(adult->isAlive);
    RunFrames();
    EXPECT_FALSE(mark->Object().IsActive());
}

TEST_F(ChaseHud, NameTagsTakeTheirSideAndHideInClosetsFromTheOtherSide) {
    StartPlaying(kFirstHiderRound);
    RunSeconds(1.5f);
    const auto tagOf = [](const Ref<Character>& character) {
        return character->Object().FindChild("HealthBar/NameTag")->Find<CharacterNameTag>();
    };
    const Ref<Character> adult = GetOpponents().front();
    // The player is left out of the search, as the aim is a companion whose tag has the ally's
    // colour and not the player's own.
    const auto allies = std::ranges::find_if(Level().characters, [](const Ref<Character>& other) {
        return !other->IsPlayer() && Level().rulesController->IsAlly(other, Me());
    });
    ASSERT_NE(allies, Level().characters.end());
    const Ref<Character> ally = *allies;
    RunFrames(1);
    EXPECT_EQ(tagOf(adult)->nameTag->text, NameUtil::GetName(adult));
    // An opponent's name is red, an ally's blue and the player's own green.
    EXPECT_EQ(tagOf(adult)->nameTag->color, (Color{1, 40 / 255.f, 40 / 255.f, 1}));
    EXPECT_EQ(tagOf(ally)->nameTag->color, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(tagOf(Me())->nameTag->color, (Color{0, 1, 0, 1}));

    // Bots on either side slip into closets; only the other side's names go with them.
    EventBroker& broker = *EventBroker::GetInstance();
    // The events alone are raised and nobody moves, so the tags must react to the message and not
    // to where the character stands.
    broker.EmitCharacterInCloset(adult);
    broker.EmitCharacterInCloset(ally);
    RunFrames(1);
    EXPECT_FALSE(tagOf(adult)->nameTagPivot->IsActive());
    EXPECT_TRUE(tagOf(ally)->nameTagPivot->IsActive());
    // Coming out shows the name, whatever hid it before.
    tagOf(adult)->nameTagPivot->SetActive(false);
    // The pivot was switched off directly just before, so the event has to switch it on without
    // having hidden it itself.
    broker.EmitCharacterOutCloset(adult);
    RunFrames(1);
    EXPECT_TRUE(tagOf(adult)->nameTagPivot->IsActive());

    // The hint mark of the cradle round is on nobody else here.
    EXPECT_FLOAT_EQ(ally->Object().FindChild("HealthBar/CatchMe")->GetLocalScale().x, 0);
}

TEST_F(ChaseHud, ANameTagShrinksAsTheCameraNearsAndIsGoneRightNextToIt) {
    StartPlaying(kFirstSeekerRound);
    RunSeconds(1.5f);
    const Ref<Character> pet = GetOpponents().front();
    const Ref<SceneObject> pivot = pet->Object().FindChild("HealthBar/NameTag/Pivot");
    // Measures from the camera and not from the player, since it is the size on screen that
    // matters.
    const auto away = [&] { return distance(Camera::GetMain()->GetPosition(), pivot->GetPosition()); };
    constexpr float kFullScale = 0.01f;

    RunFrames(1);
    const float far = away();
    ASSERT_GT(far, 3.5f);
    // Scale in step with distance looks the same on screen: so it is near, and it never grows past its full size.
    EXPECT_NEAR(pivot->GetLocalScale().x, kFullScale * std::min(far / 8, 1.f), 1e-4f);

    // Walks up until the camera is within 1.9, a little less than the 2 asserted below, so that
    // one more frame does not take it out again.
    std::ignore = Steer().Pursue([&] { return pet->GetPosition(); }, [&] { return away() < 1.9f; }, 0.5f, 10);
    RunFrames(1);
    ASSERT_LT(away(), 2);
    EXPECT_FLOAT_EQ(pivot->GetLocalScale().x, 0);
    Screenshot("hud_name_tag_close");
}

TEST_F(ChaseHud, TheMinimapFollowsThePlayerAndRevealsEnemiesOnlyWhileTheyAreShown) {
    StartPlaying(kFirstHiderRound);
    RunSeconds(1.5f);
    const RadarController& radar = *Game().uiController->Object().FindChild("**/Minimap")->Find<RadarController>();
    ASSERT_TRUE(radar.RadarCamera->Object().IsActive());
    // The minimap's picture is the radar camera's own target, so moving that camera is what moves
    // the map.
    EXPECT_EQ(radar.picture->texture, radar.RadarCamera->GetTexture());
    player.Walk({0, 1}, 0.5f);
    RunFrames(1);
    const Vec3 above = radar.RadarCamera->GetPosition() - Me().GetPosition();
    EXPECT_NEAR(above.y, 1, 0.05f);
    // This is a squared distance, so 0.01 allows the camera to be a tenth of a unit off the
    // player's axis.
    EXPECT_NEAR(above.x * above.x + above.z * above.z, 0, 0.01f);

    const auto dotOf = [](const Ref<Character>& character) {
        return character->Object().FindChild("MinimapIcon")->Find<MinimapIconManager>()->sprite;
    };
    const Ref<Character> adult = GetOpponents().front();
    const auto ally = *std::ranges::find_if(Level().characters, [](const Ref<Character>& other) {
        return !other->IsPlayer() && Level().rulesController->IsAlly(other, Me());
    });
    const Color yellow{1, 235 / 255.f, 4 / 255.f, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1}, hidden{0, 0, 0, 0};
    EXPECT_EQ(dotOf(Me())->color, yellow);
    EXPECT_EQ(dotOf(ally)->color, green);
    // The enemy's dot is there all along, but its colour is fully transparent until enemies are
    // shown.
    EXPECT_EQ(dotOf(adult)->color, hidden);
    Screenshot("hud_minimap");

    // The eye booster shows the enemies: red on the map, and through the walls.
    const SeeThroughPass& seeThrough = *Level().Object().Find<RenderController>()->SeeThroughFeatures.at(0);
    EXPECT_FALSE(seeThrough.IsEnabled());
    // One tap has to work in two places: the see-through pass is switched on, and the enemy's dot
    // turns red while the ally's stays green.
    player.Tap("Boosters/Vision");
    EXPECT_TRUE(seeThrough.IsEnabled());
    EXPECT_EQ(dotOf(adult)->color, red);
    EXPECT_EQ(dotOf(ally)->color, green);
    RunFrames(2);
    Screenshot("hud_minimap_revealed");
    player.CheckLayout();
    // Ends the reveal by its event instead of waiting for the booster to run out.
    EventBroker::GetInstance()->EmitHideEnemy();
    EXPECT_EQ(dotOf(adult)->color, hidden);
    EXPECT_EQ(dotOf(Me())->color, yellow);
    EXPECT_EQ(dotOf(ally)->color, green);

    // A tap on the minimap shows the whole floor from over the level's view, and closing gives the old size back.
    Camera& radarCamera = *radar.RadarCamera;
    // Kept to compare after closing, because the same camera draws both the small and the large
    // map.
    const float ownSize = radarCamera.orthographicSize;
    const Camera& overview = *Level().bigRadarCamera;
    const Ref<SceneObject> bigRadar = Game().uiController->Object().FindChild("**/BigRadar");
    player.Tap("Minimap/Open");
    RunFrames(3);
    ASSERT_TRUE(bigRadar->IsActive());
    EXPECT_FALSE(radar.rectPlayerTransform->Object().IsActive());
    // The large map borrows the size and the horizontal place of the level's overview camera, but
    // its height still comes from the player: 3 above instead of the usual 1.
    EXPECT_FLOAT_EQ(radarCamera.orthographicSize, overview.orthographicSize);
    EXPECT_FLOAT_EQ(radarCamera.GetPosition().x, overview.GetPosition().x);
    EXPECT_FLOAT_EQ(radarCamera.GetPosition().z, overview.GetPosition().z);
    EXPECT_NEAR(radarCamera.GetPosition().y, Me().GetPosition().y + 3, 0.05f);
    Screenshot("hud_big_radar");
    // One screen narrower and one wider than the usual 16 to 9, at 4 to 3 and 7 to 3.
    for (const PixelSize& size : {PixelSize(1280, 960), PixelSize(1680, 720)}) {
        platform->Inject(ResizeEvent{size});
        RunFrames(2);
        // The screens are laid out anew, but the camera stays over the map.
        EXPECT_FLOAT_EQ(radarCamera.GetPosition().x, overview.GetPosition().x);
        EXPECT_FLOAT_EQ(radarCamera.GetPosition().z, overview.GetPosition().z);
        Screenshot(fmt::format("hud_big_radar_{}x{}", size.x, size.y));
    }
    // Back to the usual size before the tap, so that the layout check and the later tests'
    // assumptions about it hold.
    platform->Inject(ResizeEvent{PixelSize(1280, 720)});
    player.CheckLayout();
    player.Tap("BigRadar/Close");
    RunFrames(1);
    EXPECT_FALSE(bigRadar->IsActive());
    EXPECT_TRUE(radar.rectPlayerTransform->Object().IsActive());
    EXPECT_EQ(radarCamera.orthographicSize, ownSize);
    EXPECT_NEAR(radarCamera.GetPosition().y, Me().GetPosition().y + 1, 0.05f);
}

// Left open, the whole map must not outlive the round, nor keep the minimap's camera at its size.
TEST_F(ChaseHud, TheMapAndCompassArePutAwayWhenTheRoundEndsAndComeBackOnARevive) {
    StartPlaying(kFirstHiderRound);
    RunSeconds(1.5f);
    SceneObject& screens = Game().uiController->Object();
    const Ref<SceneObject> minimap = screens.FindChild("**/Minimap");
    const Ref<SceneObject> compass = screens.FindChild("**/Hud/Compass");
    const Ref<SceneObject> bigRadar = screens.FindChild("**/BigRadar");
    Camera& radarCamera = *minimap->Find<RadarController>()->RadarCamera;
    // Read before the map is opened, as opening it changes the size.
    const float ownSize = radarCamera.orthographicSize;
    ASSERT_TRUE(minimap->IsActive() && compass->IsActive());
    player.Tap("Minimap/Open");
    RunFrames(2);
    ASSERT_TRUE(bigRadar->IsActive());

    // The round ends while the whole map is open, which is the case that could leave the camera at
    // the wrong size.
    GetCaught();
    ASSERT_EQ(Level().Result, LevelResult::Lose);
    for (const Ref<SceneObject>& shown : {minimap, compass, bigRadar}) EXPECT_FALSE(shown->IsActive()) << shown->name;
    EXPECT_FALSE(radarCamera.Object().IsActive());
    EXPECT_EQ(radarCamera.orthographicSize, ownSize);

    player.Tap("Revive");
    WaitForState(GameState::IN_GAME);
    // A revive brings back what belongs to the running round, but not the large map, which the
    // player has to open again.
    EXPECT_TRUE(minimap->IsActive() && compass->IsActive());
    EXPECT_FALSE(bigRadar->IsActive());
    EXPECT_TRUE(radarCamera.Object().IsActive());
    player.Tap("Minimap/Open");
    RunFrames(1);
    EXPECT_TRUE(bigRadar->IsActive());
}

TEST_F(ChaseHud, ACribIsLitNearAndPointedToFromAfarUntilTheWholeMapIsOpen) {
    PlayLevel(4);
    const Ref<SceneObject> crib = Scenes::FindObject("Nursery/CribWindow");
    const MinimapItem& item = *crib->Find<MinimapItem>();
    // Shifts the crib along x and 2 up from the player; the height adds next to nothing at these
    // distances.
    const auto placeAt = [&](float distance) {
        crib->SetPosition(Me().GetPosition() + Vec3(distance, 2, 0));
        RunFrames(1);
    };
    // The switch lies between 49 and 51: on the near side the crib is lit, on the far side the
    // arrow takes over.
    placeAt(49);
    EXPECT_TRUE(item.lightObj->IsActive());
    EXPECT_FALSE(item.arrow->IsActive());
    Screenshot("hud_crib_light");

    // The arrow bobs round the rim, toward the crib.
    placeAt(51);
    ASSERT_TRUE(item.arrow->IsActive());
    EXPECT_FALSE(item.lightObj->IsActive());
    float nearest = 99, farthest = 0;
    // Samples thirty frames to catch the swing of the arrow. It has to stay within 0.7 of a radius
    // of 50, move by more than 0.5, and point toward the crib, on the side of positive x.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 offset = Flat(item.arrow->GetPosition() - Me().GetPosition());
        nearest = std::min(nearest, length(offset)), farthest = std::max(farthest, length(offset));
        EXPECT_GT(offset.x, 0);
        RunFrames(1);
    }
    EXPECT_GE(nearest, 49.3f - 0.01f);
    EXPECT_LE(farthest, 50.7f + 0.01f);
    EXPECT_GT(farthest - nearest, 0.5f);

    // The whole map holds it back; closing it before level 5 lets it out again.
    player.Tap("Minimap/Open");
    EXPECT_FALSE(item.arrow->IsActive());
    player.Tap("BigRadar/Close");
    RunFrames(1);
    EXPECT_TRUE(item.arrow->IsActive());
}

TEST_F(ChaseHud, FromLevelFiveACribsArrowWaitsForTheEnemiesOrTheLastBaby) {
    // Same crib as in the level 4 test, but here distance alone is not enough to bring out the
    // arrow.
    PlayLevel(5);
    const Ref<SceneObject> crib = Scenes::FindObject("Nursery/CribWindow");
    const MinimapItem& item = *crib->Find<MinimapItem>();
    crib->SetPosition(Me().GetPosition() + Vec3(0, 2, 60));
    RunFrames(1);
    EXPECT_FALSE(item.arrow->IsActive());
    // At a distance of 60 the light is still on, because the arrow that would replace it is being
    // held back.
    EXPECT_TRUE(item.lightObj->IsActive());

    EventBroker& broker = *EventBroker::GetInstance();
    broker.EmitOpenBigRadar();
    broker.EmitCloseBigRadar();
    RunFrames(1);
    EXPECT_FALSE(item.arrow->IsActive()) << "closing the map alone lets no arrow out";
    broker.EmitShowEnemy();
    RunFrames(1);
    EXPECT_TRUE(item.arrow->IsActive());
    broker.EmitHideEnemy();
    RunFrames(1);
    EXPECT_FALSE(item.arrow->IsActive());
    // With one baby still to go the arrow stays hidden; it is the first number reaching 0 that
    // lets it out.
    broker.EmitUpdateBabyDaddyCount(1, 2);
    RunFrames(1);
    EXPECT_FALSE(item.arrow->IsActive());
    broker.EmitUpdateBabyDaddyCount(0, 2);
    RunFrames(1);
    EXPECT_TRUE(item.arrow->IsActive());
    // The last baby sets the same flag as showing the enemies does, although they were hidden
    // again above.
    EXPECT_TRUE(item.IsShowEnemy);
}

TEST_F(ChaseHud, ABlobShadowLiesOnTheFloorUnderItsCharacterAndGoesWithItsDeath) {
    StartPlaying();
    RunSeconds(1.5f);
    // The nearest, who is in sight at the start.
    std::vector<Ref<Character>> others = Level().characters;
    // The player would be the nearest of them at distance zero, so it has to leave the list first.
    std::erase(others, Ref<Character>(Me()));
    const auto byDistance = [](const Ref<Character>& a, const Ref<Character>& b) {
        return distance(a->GetPosition(), Me().GetPosition()) < distance(b->GetPosition(), Me().GetPosition());
    };
    const Ref<Character> pet = *std::ranges::min_element(others, byDistance);
    ShadowManager& shadow = *pet->Object().FindChild("Shadow")->Find<ShadowManager>();
    ASSERT_TRUE(shadow.hit);
    // The blob lies 0.1 above the point that its ray hit, and straight below the character.
    EXPECT_NEAR(shadow.GetPosition().y, shadow.hit->point.y + 0.1f, 1e-3f);
    EXPECT_NEAR(shadow.GetPosition().x, pet->GetPosition().x, 1e-3f);
    EXPECT_NEAR(shadow.GetPosition().z, pet->GetPosition().z, 1e-3f);
    // Flat on the floor: the blob's axis is the floor's normal.
    EXPECT_NEAR(dot(shadow.Object().GetForward(), kUp), 1, 1e-3f);
    // On the open floor in front of the player, to be seen.
    const Vec3 ahead = Normalized(Flat(Camera::GetMain()->Object().GetForward()));
    pet->Object().SetPosition(Me().GetPosition() + ahead * 6.f);
    RunFrames(3);
    Screenshot("hud_blob_shadow");

    // Lifted above the floor, it stays on the floor; out of reach of the ray, it stays where it last was.
    const Vec3 ground = shadow.GetPosition();
    // At 3 above the floor the ray still reaches down to it. The further 30 below take the floor
    // out of reach, so the last hit is kept along with the place.
    pet->Object().SetPosition(pet->GetPosition() + Vec3(0, 3, 0));
    RunFrames(1);
    EXPECT_NEAR(shadow.GetPosition().y, ground.y, 1e-3f);
    const Vec3 lastHit = shadow.hit->point;
    pet->Object().SetPosition(pet->GetPosition() + Vec3(0, 30, 0));
    RunFrames(1);
    EXPECT_EQ(shadow.hit->point, lastHit);
    EXPECT_NEAR(shadow.GetPosition().y, ground.y, 1e-3f);

    // Death clears the shadow's alpha, so its colour is kept here to check that EnableShadow
    // restores it exactly.
    const Color shade = shadow.sprite->color;
    pet->Find<Health>()->TakeDamage(1e6f, {});
    EXPECT_EQ(shadow.sprite->color.a, 0);
    shadow.EnableShadow();
    EXPECT_EQ(shadow.sprite->color, shade);
}

}  // namespace
}  // namespace fennick
