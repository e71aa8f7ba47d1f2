/*
 * Runs particles, a trail and a tween for set times and compares what is left or where they are
 * with values worked out by hand. Times add up from one step to the next within a test.
 */
#include "engine/effects/line.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/tween_player.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using Effects = GameTest;

TEST_F(Effects, ParticlesStopOnlyWhenThoseBelowHaveAndFollowTheirSpeed) {
    LoadYaml(R"(
- name: Spark
  ParticleEffect: {playOnEnable: false, burst: 4, life: 0.5}
  children: [{name: Smoke, ParticleEffect: {playOnEnable: false, perSecond: 10, seconds: 1, life: 1, simulationSpeed: 2}}])");
    const Ref<ParticleEffect> spark = At<ParticleEffect>("Spark");
    int stops = 0;
    spark->onStopped.Add(spark, [&] { ++stops; });
    RunFrames();
    EXPECT_FALSE(spark->IsPlaying());

    spark->Play();
    // At speed 2 the smoke has lived 0.54 seconds and sent out 5 particles at 10 a second.
    RunSeconds(0.27f);
    EXPECT_EQ(spark->GetParticleCount(), 4);
    EXPECT_EQ(At<ParticleEffect>("Spark/Smoke")->GetParticleCount(), 5);
    RunSeconds(0.5f);
    // After 0.77 seconds the burst, with a life of 0.5, is gone. The smoke is at 1.54 and its last
    // particles live until about 2, so the parent may not report a stop yet.
    EXPECT_TRUE(spark->IsPlaying() && spark->GetParticleCount() == 0 && stops == 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(spark->IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(Effects, ATrailKeepsOnlyItsRecentPath) {
    LoadYaml("[{name: Comet, Trail: {seconds: 0.51}}]");
    const Ref<Trail> trail = At<Trail>("Comet");
    for (int frame = 0; frame < 100; ++frame) {
        trail->Object().MoveBy(kRight);
        RunFrames();
    }
    // The newest point comes first. A point 30 frames old is 0.5 seconds old and stays, one of 31
    // frames is over 0.51 and goes, so the path runs from 100 back to 70.
    EXPECT_EQ(std::pair(trail->points.front().x, trail->points.back().x), std::pair(100.f, 70.f));
    trail->emitting = false;
    RunSeconds(1);
    EXPECT_TRUE(trail->points.empty());
}

TEST_F(Effects, AnAuthoredTweenPlaysBothWaysAndAgainWhenShown) {
    LoadYaml("[{name: Mole, at: [0, 3, 0], TweenPlayer: {kind: Move, to: [0, -2, 0], relative: true, ease: Linear}}]");
    const Ref<TweenPlayer> mole = At<TweenPlayer>("Mole");
    const auto heightAfter = [&](float seconds) {
        RunSeconds(seconds);
        return mole->GetPosition().y;
    };
    // The target is relative: 3 - 2 = 1. The way of 2 units takes one second.
    EXPECT_EQ(heightAfter(2), 1);
    mole->PlayBackwards();
    EXPECT_NEAR(heightAfter(0.25f), 1.5, 1e-3);
    EXPECT_EQ(heightAfter(2), 3);
    mole->Play();
    EXPECT_NEAR(heightAfter(0.5f), 2, 1e-3);
    // Hidden at height 2, halfway down, it must start again from 3 when shown: a quarter second
    // later it is at 2.5.
    mole->SetActive(false);
    mole->SetActive(true);
    EXPECT_NEAR(heightAfter(0.25f), 2.5, 1e-3);
}

}  // namespace
}  // namespace fennick
