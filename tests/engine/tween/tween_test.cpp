/*
 * Moves one box with tweens and checks its place and the number of callbacks at chosen moments.
 * The fixture's slides are linear, so expected places follow by proportion, and one counter adds
 * up across a whole test. RunSeconds drives time, so what happens before or after it matters.
 */
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class Tweening : public GameTest {
protected:
    float X() const { return box->GetPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::MoveX(box, x, seconds).SetEase(Ease::Linear); }

    Ref<SceneObject> box = SceneObject::Create("Box");
    int calls = 0;
    Tween::Call count = [this] { ++calls; };
};

TEST(Eases, AreContinuousAndMatchKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1e3f), Evaluate(ease, (i + 1) / 1e3f), 0.05) << ToString(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuint, 0.5f), 0.96875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
}

TEST_F(Tweening, TakesItsStartAfterTheDelayAndRunsOnAHiddenObject) {
    const Tween tween = Tweens::MoveX(box, 10, 1).SetDelay(1).OnComplete(box, count);
    box->SetActive(false);
    RunSeconds(0.5f);
    // Moved during the delay, so the tween runs from 2 to 10. Half way through its time it is at
    // 8, not 6, because the default ease is not linear.
    box->SetPosition({2, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(X(), 8, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(std::tuple(X(), calls, tween.IsAlive()), std::tuple(10, 1, false));
}

TEST_F(Tweening, LoopsBackAndForthGoesBySpeedAndKnowsBothClocks) {
    Slide(4, 1).SetLoops(2, LoopMode::Yoyo).OnLoop(box, count);
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), 3, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(X(), calls), std::tuple(0, 2));

    // With BySpeed the 10 is units a second. Zero time scale then holds the slide at 10, while the
    // delayed call still fires and takes the count from 2 to 3.
    Slide(30, 10).BySpeed();
    RunSeconds(1);
    Time::SetScale(0);
    Tweens::DelayedCall(box, 0.5f, count);
    RunSeconds(1);
    EXPECT_NEAR(X(), 10, 1e-3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tweening, AChainJoinsWaitsCallsAndCanBeReplayed) {
    // Slide and scale share the first second, the wait lasts until 2 s, then the call comes and
    // the last slide ends at 3 s. The checks fall at 1.5, 2.5 and 3.5 s.
    const Tween chain = Tweens::Chain(box).Then(Slide(2, 1)).With(Tweens::Scale(box, 3, 1)).ThenWait(1);
    chain.ThenCall(count).Then(Slide(6, 1)).Reusable();
    for (int round = 1; round <= 2; ++round) {
        RunSeconds(1.5f);
        EXPECT_EQ(std::tuple(X(), box->GetLocalScale().x, calls), std::tuple(2, 3, round - 1));
        RunSeconds(1);
        EXPECT_NEAR(X(), 4, 1e-3);
        RunSeconds(1);
        EXPECT_EQ(std::tuple(X(), calls), std::tuple(6, round));
        chain.Restart();
        EXPECT_EQ(std::tuple(X(), box->GetLocalScale().x), std::tuple(0, 1));
    }
}

TEST_F(Tweening, KillingCompletesOnlyWhenAskedAndNoCallOutlivesItsOwner) {
    Slide(4, 1).OnComplete(box, count);
    RunSeconds(0.5f);
    Tweens::Kill(box);
    Tweens::PunchScale(box, kOne, 0.5f, 5).OnComplete(box, count);
    RunSeconds(0.2f);
    EXPECT_GT(box->GetLocalScale().x, 1.5f);
    Tweens::Kill(box, true);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(std::tuple(box->GetLocalScale().x, calls), std::tuple(1, 1));

    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    Slide(0, 1).OnComplete(listener, count);
    Tweens::Scale(listener, 2, 1).OnComplete(box, count);
    // The slide still reaches 0, but its callback belonged to the listener. The scaling dies with
    // its target, so its callback stays silent too.
    listener->Destroy();
    RunSeconds(2);
    EXPECT_EQ(std::tuple(X(), calls), std::tuple(0, 1));
}

TEST_F(Tweening, TurnsJumpsAndPathsPassWhereTheyShould) {
    Tweens::Rotate(box, Vec3(0, 270, 0), 1).SetEase(Ease::Linear);
    Tweens::Jump(box, {4, 0, 0}, 3, 1, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(box->GetEuler().y, 315, 0.1);
    EXPECT_LT(distance(box->GetPosition(), Vec3(2, 3, 0)), 1e-3);
    RunSeconds(0.5f);

    // Starts from 270, so half of the 420 degrees to 690 gives 480, which reads as 120.
    Tweens::Rotate(box, Vec3(0, 690, 0), 1, Space::Local, TurnMode::Beyond360).SetEase(Ease::Linear);
    // From (4, 0, 0) the path is 1 + 5 = 6 long; half of it ends 2 along the second leg.
    Tweens::FollowPath(box, {{4, 0, 1}, {-1, 0, 1}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(box->GetEuler().y, 120, 0.1);
    EXPECT_LT(distance(box->GetPosition(), Vec3(2, 0, 1)), 1e-3);
}

}  // namespace
}  // namespace fennick
