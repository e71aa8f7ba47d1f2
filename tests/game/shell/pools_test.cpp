/*
 * These tests check three ways of reusing objects: the static SimplePool, the SimpleObjectPool for
 * components and the particle manager. The fixture loads inactive templates, and the tests take
 * members made from them, hand them back and compare identities on the next request. SimplePool
 * gives out the member that has rested longest, while SimpleObjectPool gives out the one returned
 * last. Timed members are followed by running the game clock past their expected end.
 */
#include "game/shell/pools/simple_object_pool.h"
#include "game/shell/pools/simple_particle_manager.h"
#include "game/shell/pools/simple_pool.h"
#include "support/game_test.h"

namespace fennick {

namespace {

class Pools : public GameTest {
public:
    Pools() {
        LoadYaml(R"(
- {name: Store, PrefabStorage: {}}
- {name: Ball, active: false, PoolableBehaviour: {}}
- {name: Spark, active: false, AutoDestructor: {}}
- {name: Splash, active: false, ParticleElement: {extraWaitTime: 0.5}, ParticleEffect: {burst: 3, life: 1}})");
        ball = ObjectAt("Ball");
    }

    Ref<SceneObject> ball;
};

TEST_F(Pools, ReusesTheOldestLivingMemberOnce) {
    const auto doomed = SimplePool::Spawn(ball), older = SimplePool::Spawn(ball), newer = SimplePool::Spawn(ball);
    older->SetParent(nullptr);
    // The list is built before the loop runs, so the last spawn cannot reuse a member returned
    // here. Five returns leave three resting: the second return of older adds nothing, and the
    // member spawned with false is not kept.
    for (const auto& member : {doomed, older, older, newer, SimplePool::Spawn(ball, false)})
        SimplePool::Despawn(member);
    EXPECT_EQ(SimplePool::GetStackCount(ball), 3);
    // The longest-resting member is destroyed while in the pool, so the next spawn has to pass
    // over it and take older. That one also returns under Store, although its parent was cleared
    // while it was out.
    doomed->DestroyNow();
    EXPECT_EQ(SimplePool::Spawn(ball, {1, 2, 3}, kNoRotation), older);
    EXPECT_TRUE(older->IsActive());
    EXPECT_EQ(older->GetPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(older->GetParent(), ObjectAt("Store"));
}

TEST_F(Pools, ClearingDestroysOnlyWhatRests) {
    // Clearing a pool that does not exist yet is logged and otherwise harmless to the calls that
    // follow.
    SimplePool::ClearAllPoolType(ball);
    EXPECT_EQ(CountLogged("pool null") + CountLogged("not ct,eturn"), 2);
    // One member is in use and two are resting when the pool is cleared, and the stranger never
    // came from a pool.
    const auto out = SimplePool::Spawn(ball), resting = SimplePool::Preload(ball, 2).back();
    const auto stranger = SceneObject::Create("Stranger");
    SimplePool::ClearAllPoolType(ball);
    SimplePool::Despawn(out);
    SimplePool::Despawn(stranger);
    RunFrames();
    // The member in use survives both the clearing and its own later return, but the last check
    // shows that it is not handed out again. The resting member and the stranger are destroyed.
    EXPECT_TRUE(out);
    EXPECT_FALSE(resting || stranger);
    EXPECT_NE(SimplePool::Spawn(ball), out);
}

TEST_F(Pools, MembersDoNotPileUpOnceTheirTemplateHasGone) {
    const auto out = SimplePool::Spawn(ball), resting = SimplePool::Preload(ball, 1).back();
    // With the template gone nobody can ask for these members again, so both the resting one and
    // the one returned later must be destroyed.
    ball->DestroyNow();
    SimplePool::Spawn(ObjectAt("Spark"));
    SimplePool::Despawn(out);
    RunFrames();
    EXPECT_FALSE(out);
    EXPECT_FALSE(resting);
}

TEST_F(Pools, AnAutoDestructorCountsFromItsLastUse) {
    const auto spark = SimplePool::Spawn(ObjectAt("Spark"));
    RunSeconds(1);
    SimplePool::Despawn(spark);
    ASSERT_EQ(SimplePool::Spawn(ObjectAt("Spark")), spark);
    // This is 1.4 s after the second spawn but 2.4 s after the first. Since the member goes back
    // by 1.6 s, a timer still running from the first spawn would already have ended.
    RunSeconds(1.4f);
    EXPECT_TRUE(spark->IsActive());
    RunSeconds(0.2f);
    EXPECT_EQ(SimplePool::GetStackCount(ObjectAt("Spark")), 1);
}

TEST_F(Pools, TheObjectPoolReusesTheNewestOnce) {
    const Ref<SimpleObjectPool> pool = SimpleObjectPool::GetInstance();
    const auto original = ball->Find<PoolableBehaviour>();
    const auto older = pool->Get(original), newer = pool->Get(original);
    // Newer is returned twice but may be handed out only once. The first Get takes it from the
    // top, and the second must give older, or two users would share one element.
    for (const auto& element : {older, newer, newer}) pool->Return(element);
    EXPECT_EQ(pool->Get(original), newer);
    EXPECT_EQ(pool->Get(original, kUp, kNoRotation), older);
    EXPECT_EQ(older->GetPosition(), kUp);
}

TEST_F(Pools, AnEffectReturnsItselfAfterItsExtraWait) {
    const auto get = [&] { return SimpleParticleManager::GetInstance()->Get(At<ParticleElement>("Splash")); };
    const Ref<ParticleElement> splash = get();
    // The particles live 1 s and the extra wait is 0.5 s, so the effect should end at 1.5 s. The
    // checks fall on either side, at 1.3 s and 1.7 s.
    RunSeconds(1.3f);
    EXPECT_TRUE(splash->IsRunning());
    RunSeconds(0.4f);
    EXPECT_FALSE(splash->IsRunning());
    EXPECT_EQ(get(), splash);
}

}  // namespace

}  // namespace fennick
