/*
 * Exercises pickups in a running yard level: how they appear, are taken, come back and wait in the
 * pool, and what the effects they give do to a character. A test either drops a pickup at an
 * offset from the yard's origin or hands a resource straight to a collector, lets time pass, and
 * reads the collector, the profile or the character. Player and bot have separate collectors,
 * while the player's gold also goes to the profile. Many waits are chosen to fall just before and
 * just after a moment, so the durations and the waits have to change together.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/collectibles/collector.h"
#include "game/world/layouts/collectible_spawner_manager.h"
#include "game/world/processors/stealth_box.h"
#include "game/world/world_test.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace fennick {
namespace {

using enum CollectibleType;

class Pickups : public WorldTest {
public:
    // The instance comes from the pool and may be one that was handed back earlier, so it is moved
    // first and only then brought to life.
    static Ref<Collectible> Drop(const std::string& kind, Vec3 offset) {
        const auto pickup =
            Game().collectiblePool->GetCollectible(Assets::Load<CollectibleParameter>("pickups#" + kind), true);
        pickup->Object().SetPosition(kYard + offset);
        pickup->Respawn();
        return pickup;
    }

    static Collector& Mine() { return *Me().collector; }
};

TEST_F(Pickups, EveryKindHasATemplate) {
    StartInYard();
    Steer().Face(kYard + kForward * 6.f);
    float x = -4.5f;
    // Seven kinds, 1.5 apart, fill the row from x -4.5 to 4.5, centred on the direction in which
    // the player looks.
    for (const char* kind : {"coin", "key", "speed", "quiet", "invisible", "shield", "stealth"}) {
        EXPECT_TRUE(Drop(kind, {x, 0, 6})->IsAlive()) << kind;
        x += 1.5f;
    }
    RunSeconds(2.5f);
    Screenshot("pickups");
}

TEST_F(Pickups, TheNearestIsTakenFirstAndGoldIsPaidToThePlayerAlone) {
    StartInYard();
    const int gold = Game().profile->GetGold();
    const Ref<Collectible> far = Drop("coin", {3, 0, 0});
    const Ref<Collectible> near = Drop("coin", {0, 0, 2});
    const Ref<Collectible> outOfReach = Drop("coin", {-4.5f, 0, 0});
    // The bot stands right on this coin, tries to collect it and is given 100 gold besides. The
    // coin must still be alive at the end and the profile must show none of the 100.
    Bot().Object().SetPosition(outOfReach->GetPosition());
    Bot().collector->Collect();
    Bot().collector->AddResource({Gold, 100});
    // One call takes one pickup: the coin at distance 2 goes and the one at 3 stays, until the
    // running level collects it during the next second.
    Mine().Collect();
    EXPECT_TRUE(far->IsAlive() && !near->IsAlive());

    RunSeconds(1);
    EXPECT_TRUE(!far->IsAlive() && outOfReach->IsAlive());
    EXPECT_EQ(Game().profile->GetGold(), gold + 10);
    EXPECT_EQ(Mine().GetResource(Gold), 10);
    // The profile counts whole gold: 10 + 2.5 makes 12.5 for the collector but only 12 for the
    // profile.
    Mine().AddResource({Gold, 2.5f});
    EXPECT_EQ(Game().profile->GetGold(), gold + 12);
}

TEST_F(Pickups, OneCannotBeTakenBeforeItAppearsAndComesBackAfterwards) {
    StartInYard();
    const Ref<Collectible> speed = Drop("speed", kZero);
    // It lies at the player's feet and would be taken the moment it is alive, so nothing at 0.8 s
    // and some speed at 1.2 s bracket the delay of 1 s.
    speed->DelayedSpawn(1);
    RunSeconds(0.8f);
    EXPECT_EQ(Mine().GetResource(Speed), 0);
    RunSeconds(0.4f);
    EXPECT_GT(Mine().GetResource(Speed), 0);

    // Out of reach, the player cannot take it again when it returns. It was taken about 1 s in and
    // the clock now stands at 1.2, so a wait of the respawn time less 1 ends about 0.8 s early,
    // and one more second passes the moment.
    PutPlayer({10, 0, 0});
    RunSeconds(speed->parameter->respawnTime - 1);
    EXPECT_FALSE(speed->IsAlive());
    EXPECT_EQ(Mine().GetResource(Speed), 0);
    RunSeconds(1);
    EXPECT_TRUE(speed->IsAlive());
}

TEST_F(Pickups, ThePoolReusesEachOnceAndSkipsTheDestroyed) {
    StartInYard();
    const Ref<Collectible> kept = Drop("key", {9, 0, 0});
    const Ref<Collectible> doomed = Drop("key", {9, 0, 0});
    // One is returned twice and the other is destroyed after its return. The next drop must give
    // the kept one, and the drop after that must not give it again, which a second entry in the
    // pool would do.
    for (const auto& pickup : {kept, kept, doomed}) Game().collectiblePool->ReturnCollectible(pickup);
    doomed->Object().DestroyNow();
    EXPECT_EQ(Drop("key", {9, 0, 0}), kept);
    EXPECT_NE(Drop("key", {9, 0, 0}), kept);

    CollectibleParameter unknown;
    EXPECT_THROW(Game().collectiblePool->GetCollectible(unknown, true), Error);
}

TEST_F(Pickups, OnAFullStackOnlyALongerEffectReplacesTheRunningOne) {
    StartInYard();
    EXPECT_FALSE(Mine().RemoveResource(CollectibleResource{Speed, 2, 10, 1}));
    // The 4 s effect fills the stack of 1, so 3 s is refused while more than that remains. After 2
    // s only 2 are left and 3 wins; it then ends at 5 s, between the checks at 4.8 and 5.2.
    EXPECT_TRUE(Mine().AddResource({Speed, 2, 4, 1}));
    EXPECT_FALSE(Mine().AddResource({Speed, 2, 3, 1}));
    RunSeconds(2);
    EXPECT_TRUE(Mine().AddResource({Speed, 2, 3, 1}));
    RunSeconds(2.8f);
    EXPECT_EQ(Mine().GetResource(Speed), 2);
    RunSeconds(0.4f);
    EXPECT_EQ(Mine().GetResource(Speed), 0);
}

TEST_F(Pickups, DroppingAnExpiredEffectUndoesNothingElse) {
    StartInYard();
    Mine().AddResource({Shield, 1, 0.2f, 1});
    RunSeconds(0.4f);
    Mine().AddResource({Invisible, 1, 5});
    // The shield ended at 0.2 s, yet the first new one is refused and the same call repeated is
    // accepted, so the refused call is what clears the old entry. Clearing it must leave the
    // protection of the running invisibility alone, hence the check between the two calls.
    EXPECT_FALSE(Mine().AddResource({Shield, 1, 0.2f, 1}));
    EXPECT_FALSE(Me().CanDie());
    EXPECT_TRUE(Mine().AddResource({Shield, 1, 0.2f, 1}));
}

TEST_F(Pickups, TheBuzzFollowsASettingThatChangesDuringTheVisit) {
    StartInYard();
    int buzzes = 0;
    Event<int>& vibrated = Platform::Current().GetDevice().onVibrated;
    const ListenerId counter = vibrated.Add(Me(), [&] { ++buzzes; });
    // Off comes first: the count has to stay 0 for that coin and then reach exactly 1 for the coin
    // taken with the setting on.
    for (const bool isOn : {false, true}) {
        PlayerDataManager::Instance->SetVibrateSetting(isOn);
        Drop("coin", kZero);
        RunFrames(3);
        EXPECT_EQ(buzzes, isOn ? 1 : 0);
    }
    // The listener refers to a local counter, so it has to leave the event before this function
    // returns.
    vibrated.Remove(counter);
}

TEST_F(Pickups, TheNewestInvisibilityGivesTheLookBack) {
    StartInYard();
    const Ref<MeshRenderer> paw = Me().skinChanger->limbRenderers.at(0);
    const Ref<Material> fur = paw->GetMaterial();
    Mine().AddResource({Invisible, 1, 1});
    // This one overlaps the first and outlasts it. At 2.5 s the first is long over and must not
    // have given the fur back; at 3.2 s the fur itself must return, not the invisible material
    // that was on when the second began.
    Mine().AddResource({Invisible, 1, 3});
    Bot().collector->AddResource({Invisible, 1, -1});
    RunSeconds(2.5f);
    Screenshot("invisible");
    EXPECT_EQ(paw->GetMaterial(), Game().dataTextureSkin->InvisibleMaterial);
    EXPECT_FALSE(Me().CanDie());
    RunSeconds(0.7f);
    EXPECT_EQ(paw->GetMaterial(), fur);
    EXPECT_TRUE(Me().CanDie());

    const Ref<MeshRenderer> body = Bot().skinChanger->bodyRenderers.at(0);
    EXPECT_FALSE(body->IsEnabled());
    // With a duration of -1 the bot's invisibility is still running after 3.2 s, so here the reset
    // is what ends it.
    Bot().collector->Reset();
    EXPECT_TRUE(body->IsEnabled() && Bot().CanDie());
}

TEST_F(Pickups, AShieldRunsOutEvenWhilePaused) {
    StartInYard();
    Mine().AddResource({Shield, 1, 2});
    // Game time stands still, yet the shield of 2 s must be up at 1.8 s and gone at 2.2.
    Time::SetScale(0);
    RunSeconds(1.8f);
    EXPECT_TRUE(Me().protectionBarrier->IsActive() && !Me().CanDie());
    RunSeconds(0.4f);
    EXPECT_TRUE(!Me().protectionBarrier->IsActive() && Me().CanDie());
}

TEST_F(Pickups, StealthHidesAPlayerWhoStandsStill) {
    StartInYard();
    Steer().Face(At<Component>("Yard/Closet")->GetPosition());
    const auto boxes = [] { return Me().Object().FindAllInChildren<StealthBox>().size(); };
    Mine().AddResource({Stealth, 2, 20});
    // A second stealth on top of the first must not bring a second box.
    Mine().AddResource({Stealth, 2, 20});
    RunSeconds(1.5f);
    Screenshot("stealth");
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(Mine().GetResource(ReduceDetectRange), 10001);
    // Standing still passes through two stages: at 1.5 s the detect range is reduced, and at 2.5 s
    // that is gone and the player cannot die. Walking ends the protection, and standing still
    // again starts from the first stage.
    RunSeconds(1);
    EXPECT_EQ(Mine().GetResource(ReduceDetectRange), 0);
    EXPECT_FALSE(Me().CanDie());

    player.PushJoystick({0, 1});
    RunSeconds(0.3f);
    EXPECT_TRUE(Me().CanDie());
    player.ReleaseJoystick();
    RunSeconds(0.5f);
    EXPECT_EQ(Mine().GetResource(ReduceDetectRange), 10001);

    Me().Renew(false);
    RunSeconds(1.7f);
    // Only about 5 s of the effect's 20 have passed, so the box and both resources are gone
    // because of Renew and not because time ran out.
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(Mine().GetResource(Stealth) + Mine().GetResource(ReduceDetectRange), 0);
    EXPECT_TRUE(Me().CanDie());
}

TEST_F(Pickups, APanickingOneKeepsItsDistance) {
    StartInYard();
    LoadYaml(R"(
- name: Hare
  at: [305, 0, 0]
  SphereCollider: {trigger: true}
  NavAgent: {}
  PanicCollectible: {parameter: pickups#coin, model: ., collider: .}
)");
    // The hare is added to the level's list by hand, and pop_back later removes whatever is last,
    // so nothing may be appended to the list in between.
    Level().collectibles.push_back(At<Collectible>("Hare"));
    RunSeconds(2.5f);
    EXPECT_GT(ObjectAt("Hare")->GetPosition().x, kYard.x + 8);
    Level().collectibles.pop_back();
}

TEST_F(Pickups, LayoutsPlaceThemInTheirShapes) {
    StartInYard();
    LoadYaml(R"(
- name: Layouts
  at: [300, 0, -15]
  CollectibleSpawnerManager: {}
  children:
    - CircleOutlineSpawner: {collectibleParameter: pickups#coin, amount: 8, radius: 4, maxAngle: 90}
    - {template: world/coin_line, LineSpawner: {amount: 3}}
    - {at: [1, 3, 2], DirectSpawner: {collectibleParameter: pickups#key}}
    - CircleSpawner: {collectibleParameter: pickups#coin, amount: 5, radius: 3}
    - RectangleSpawner: {collectibleParameter: pickups#coin, amount: 5, size: [4, 0, 4]}
)");
    const auto pickups = At<CollectibleSpawnerManager>("Layouts")->GetCollectibles();
    // Eight on a full circle stand 45 degrees apart, and a limit of 90 leaves those at 0, 45 and
    // 90, the middle one at 4 * cos 45 = 2.83. The line follows with steps of 4.5, and then the
    // single key, whose height of 3 comes down to 0.
    const std::vector<Vec3> fixed{{4, 0, 0}, {2.83f, 0, 2.83f}, {0, 0, 4}, kZero, {0, 0, 4.5f}, {0, 0, 9}, {1, 0, 2}};
    ASSERT_EQ(pickups.size(), fixed.size() + 10);
    for (size_t i = 0; i < pickups.size(); ++i) {
        const Vec3 offset = pickups[i]->GetPosition() - ObjectAt("Layouts")->GetPosition();
        // The last ten are random and are only held to a distance of 3: that is the circle's
        // radius, and a corner of the 4 by 4 rectangle is 2.83 from its middle.
        EXPECT_LT(i < fixed.size() ? distance(offset, fixed[i]) : length(offset) - 3, 0.05f) << i;
    }
    // Asking again must give the same pickups, not spawn a new set.
    EXPECT_EQ(At<CollectibleSpawnerManager>("Layouts")->GetCollectibles(), pickups);
}

}  // namespace
}  // namespace fennick
