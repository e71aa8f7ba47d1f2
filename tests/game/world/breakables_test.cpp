/*
 * Breaks props and puts out fires in a running level, and checks the pickups, the pieces and the
 * state they leave behind. Props are built from YAML or from shipped templates, then broken either
 * by a direct Break call or by turning the player towards them. Fires run on the clock and on how
 * long the player stands in them. Pickups are counted against the size of the level's list of
 * collectibles, which has to be read before the prop breaks or the fire goes out.
 */
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/breakables/fire.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

/// A prop of two pieces with three pickups inside, one of them a key.
constexpr char kProp[] = R"(
- name: {0}
  at: [300, 0, {1}]
  AudioSource: {{}}
  {0}:
    breakingPosition: Blast
    rigidbodies: [Shard1, Shard2]
    collider: HitBox
    audioSource: .
    collectibleParameters: [pickups#coin, pickups#coin, pickups#key]
  children:
    - {{name: Blast, at: [0, 0.2, 0]}}
    - {{name: HitBox, tag: Breakable, layer: BreakableObject, BoxCollider: {{size: [1, 1.5, 1], center: [0, 0.75, 0]}}}}
    - {{name: Shard1, at: [0.25, 0.5, 0], RigidBody: {{kinematic: true}}, SphereCollider: {{radius: 0.2}}}}
    - {{name: Shard2, at: [-0.25, 0.5, 0], RigidBody: {{kinematic: true}}, SphereCollider: {{radius: 0.2}}}}
)";

class Breakables : public WorldTest {
public:
    // The kind serves as both the object's name and its component's name, so it must name a
    // component that can be found as a BreakableObject, as Chest can.
    Ref<BreakableObject> Place(const char* kind, float z) {
        LoadYaml(fmt::format(kProp, kind, z));
        return At<BreakableObject>(kind);
    }

    // Takes what was added to the end of the level's list since its size was before. This holds
    // only while nothing earlier in the list is removed in between.
    static std::vector<Ref<Collectible>> Dropped(size_t before) {
        return {Level().collectibles.begin() + static_cast<std::ptrdiff_t>(before), Level().collectibles.end()};
    }
};

// One case: whether the level's key was already found, and how many pickups must then fall out of
// the three inside.
struct Drop {
    const char* name;
    bool keyCollected;
    int pickups;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const Drop& row, std::ostream* out) { *out << row.name; }

class BreakableDrops : public Breakables, public testing::WithParamInterface<Drop> {};

TEST_P(BreakableDrops, BreakOnceAndRingThePickupsAroundThem) {
    StartInYard(kFirstSeekerRound);
    PlayerDataManager::Instance->GetDataLevel()->isKeyCollected = GetParam().keyCollected;
    const Ref<BreakableObject> pot = Place("BreakableObject", 10);
    const size_t before = Level().collectibles.size();
    // The hit comes from a full unit to the right, but the blast point must end up within 0.6 of
    // the prop's centre, near the side of its hit box at 0.5.
    pot->Break(pot->GetPosition() + kRight);
    EXPECT_LT(pot->breakingPosition->GetPosition().x, pot->GetPosition().x + 0.6f);
    EXPECT_TRUE(pot->IsBroken());
    EXPECT_FALSE(pot->rigidbodies[0]->IsKinematic());
    // A second break must do nothing; any extra pickups would show up in the count below.
    pot->Break(pot->GetPosition());
    RunSeconds(1.2f);

    const std::vector<Ref<Collectible>> dropped = Dropped(before);
    ASSERT_EQ(std::ssize(dropped), GetParam().pickups);
    for (const Ref<Collectible>& pickup : dropped)
        EXPECT_NEAR(length(Flat(pickup->GetPosition() - pot->GetPosition())), 5, 0.5f);
    EXPECT_EQ(std::ranges::count_if(dropped, [](const auto& pickup) { return pickup->parameter->IsKeyCollectible(); }),
              GetParam().keyCollected ? 0 : 1);
}

// Two coins and the key make 3, and with the key already found only the 2 coins are left. The
// names become part of the test names, so a new row needs a unique one made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, BreakableDrops,
                         testing::Values(Drop{"WithItsKey", false, 3}, Drop{"KeyAlreadyFound", true, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Breakables, PiecesShrinkAwayExceptAChestsAndComeBackWhole) {
    StartInYard(kFirstSeekerRound);
    const Ref<BreakableObject> pot = Place("BreakableObject", 10);
    const Ref<BreakableObject> chest = Place("Chest", -10);
    // Saved because a chest keeps its blast point where it was built, even when hit from 3 units
    // away.
    const Vec3 chestHitFrom = chest->breakingPosition->GetPosition();
    pot->Break(pot->GetPosition());
    chest->Break(chest->GetPosition() + kRight * 3.f);
    EXPECT_EQ(chest->breakingPosition->GetPosition(), chestHitFrom);
    // Long enough for the pot's pieces to shrink to almost nothing and turn kinematic again, while
    // the chest's keep their full size.
    RunSeconds(4.7f);
    EXPECT_LT(pot->rigidbodies[0]->Object().GetLocalScale().x, 0.01f);
    EXPECT_TRUE(pot->rigidbodies[0]->IsKinematic());
    EXPECT_EQ(chest->rigidbodies[0]->Object().GetLocalScale(), kOne);

    // Switching the object off and on restores it: the first piece must return to the place that
    // kProp gives it, at full size.
    pot->Object().SetActive(false);
    pot->Object().SetActive(true);
    EXPECT_FALSE(pot->IsBroken());
    EXPECT_EQ(pot->rigidbodies[0]->Object().GetLocalPosition(), Vec3(0.25f, 0.5f, 0));
    EXPECT_EQ(pot->rigidbodies[0]->Object().GetLocalScale(), kOne);
}

TEST_F(Breakables, AnAdultsConeBreaksAPropAndTellsTheHub) {
    StartInYard(kFirstSeekerRound);
    int broken = 0;
    // The counter is captured by reference and must reach exactly 1, so a prop that reported its
    // break twice would fail.
    Events().OnDestroyBreakable.Add(Me(), [&] { ++broken; });
    const Ref<BreakableObject> pot = Place("BreakableObject", 3);
    // Break is not called here; facing the prop from 3 units away has to be enough.
    Steer().Face(pot->GetPosition());
    RunSeconds(1.5f);
    EXPECT_TRUE(pot->IsBroken());
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(pot->Object().IsActive());
}

TEST_F(Breakables, AnAdultsLookBreaksEveryShippedProp) {
    StartInYard(kFirstSeekerRound);
    for (const char* kind : {"computer", "safe", "plant", "stone", "chest", "tree"}) {
        LoadYaml(fmt::format("[{{name: {0}, template: world/breakables/{0}, at: [300, 0, 3.5]}}]", kind));
        const Ref<BreakableObject> prop = ObjectAt(kind)->Find<BreakableObject>();
        // Guards the check below, which would prove nothing if the prop were broken on arrival.
        ASSERT_FALSE(prop->IsBroken()) << kind;
        Steer().Face(prop->GetPosition());
        EXPECT_TRUE(RunUntil([&] { return prop->IsBroken(); }, 2)) << kind;
        RunSeconds(0.4f);
        Screenshot(fmt::format("breakable_{}", kind));
        // The next prop is placed at the same point, so this one has to be gone first.
        prop->Object().Destroy();
        RunSeconds(1);
    }
}

class Fires : public WorldTest {
public:
    // A chance of 1 takes the luck out of flaring up, so the tests need only wait. The argument is
    // how many seconds the player must stand in the fire to put it out.
    Ref<Fire> Light(float timeToExtinguish = 1) {
        LoadYaml(fmt::format(R"(
- name: Fire
  at: [300, 0, 8]
  SphereCollider: {{radius: 1.5, trigger: true}}
  Fire: {{chanceToBurstIntoFlames: 1, timeToExtinguish: {}, goldParameter: pickups#coin, goldAmount: 4,
          particleSystem: Flames}}
  children: [{{name: Flames, ParticleEffect: {{loop: true}}, AudioSource: {{clip: chase/fire, loop: true}}}}]
)",
                             timeToExtinguish));
        return At<Fire>("Fire");
    }
};

TEST_F(Fires, FlareUpByThemselvesAndGoOutForGoodUnderThePlayer) {
    StartInYard();
    const Ref<Fire> fire = Light();
    const Ref<AudioSource> crackle = At<AudioSource>("Fire/Flames");
    const auto crackles = [&] { return crackle->IsPlaying(); };
    // The fire must still be out after 1 second and burning after 2.2.
    RunSeconds(1);
    EXPECT_FALSE(fire->IsBurning() || At<ParticleEffect>("Fire/Flames")->IsPlaying() || crackles());
    RunSeconds(1.2f);
    EXPECT_TRUE(fire->IsBurning() && At<ParticleEffect>("Fire/Flames")->IsPlaying() && crackles());

    // Half a second in the fire uses up half of its 1 second. Stepping away for a second must
    // neither restore that time nor use more of it, so 0.5 is left.
    PutPlayer({0, 0, 8});
    RunSeconds(0.5f);
    PutPlayer(kZero);
    RunSeconds(1);
    EXPECT_TRUE(fire->IsBurning());
    EXPECT_NEAR(fire->timeToExtinguish, 0.5f, 0.05f);

    const size_t before = Level().collectibles.size();
    PutPlayer({0, 0, 8});
    // Longer than the 0.5 seconds left, so the fire goes out and drops its goldAmount of 4
    // pickups.
    RunSeconds(0.7f);
    EXPECT_TRUE(fire->IsExtinguished() && !fire->IsBurning());
    EXPECT_FALSE(crackles());
    EXPECT_EQ(Level().collectibles.size(), before + 4);
    // The first flare came within 2.2 seconds at a chance of 1, so 3 quiet seconds show that the
    // fire does not start again.
    RunSeconds(3);
    EXPECT_FALSE(fire->IsBurning());
}

TEST_F(Fires, NeedNoPuttingOutOnceTheirTimeIsSpent) {
    StartInYard();
    // With no time left to spend, the request to start extinguishing must be ignored.
    const Ref<Fire> fire = Light(0);
    fire->SetBeingExtinguished(true);
    EXPECT_FALSE(fire->IsBeingExtinguished());
}

}  // namespace
}  // namespace fennick
