/*
 * Checks portal doors, mines, puddles and teleporting holes, each built from a small scene laid
 * out around the yard. A case moves the player onto the hazard or calls it directly, lets time
 * pass and reads the state of the characters. Puddles and holes count the characters they hold,
 * and those counts must return to zero, or someone would stay marked after the hazard has let go.
 * Copies of effects are looked up under PrefabStorage, apart from the templates in the scene.
 */
#include "engine/effects/sprite.h"
#include "engine/physics/rigid_body.h"
#include "game/shell/level/prefab_storage.h"
#include "game/world/hazards/portal_opener.h"
#include "game/world/hazards/puddle.h"
#include "game/world/hazards/teleportation_hole.h"
#include "game/world/hazards/trap.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class Hazards : public WorldTest {
public:
    // Doubled braces come out of the formatting as single ones. The children's positions count
    // from the yard, as PutPlayer's do, so the same numbers serve for both.
    void Place(const std::string& things) {
        LoadYaml(fmt::format("- {{name: Hazards, at: [{}, {}, {}], children: {}}}", kYard.x, kYard.y, kYard.z, things));
    }

    /// Live copies of the footprint, wherever they lie.
    static int CountFootprints() {
        return static_cast<int>(
            std::ranges::count_if(PrefabStorage::Instance->Object().FindAllInChildren<Sprite>(),
                                  [](const Ref<Sprite>& sprite) { return sprite->Object().name == "Print"; }));
    }
};

constexpr char kPortal[] = R"([{name: Portal, PortalOpener: {leftDoor: Left, rightDoor: Right, openTime: 0.5},
                               children: [{name: Left, at: [-1, 0, 0]}, {name: Right, at: [1, 0, 0]}]}])";

TEST_F(Hazards, PortalDoorsSwingOnceForCallsThatComeDuringASwing) {
    StartInYard();
    Place(kPortal);
    PortalOpener& portal = *At<PortalOpener>("Hazards/Portal");
    const auto swing = [&](const char* door) {
        // Brings the angle into the range from -180 to 180, so a door at 181 degrees reads as -179
        // and the two doors can be told apart by sign.
        return std::remainder(ObjectAt(std::string("Hazards/Portal/") + door)->GetLocalEuler().z, 360.f);
    };

    portal.Open();
    RunSeconds(0.2f);
    EXPECT_TRUE(portal.IsOpenning());
    // Comes 0.2 seconds into a swing of 0.5, so it is ignored and the doors go on to fully open.
    portal.Close();
    RunSeconds(0.5f);
    EXPECT_NEAR(swing("Left"), -179, 0.5f) << "a close during the swing does nothing";
    EXPECT_NEAR(swing("Right"), 179, 0.5f);
    EXPECT_FALSE(portal.IsOpenning());

    portal.Close();
    RunSeconds(0.6f);
    EXPECT_NEAR(swing("Left"), 0, 0.5f);
    EXPECT_NEAR(swing("Right"), 0, 0.5f);

    portal.Open();
    RunSeconds(0.2f);
    // Without this call the swing would end at 0.5 seconds. Made at 0.2, it moves the end to about
    // 0.7, so at 0.6 the portal is still busy and the close below is ignored too.
    portal.Open();
    RunSeconds(0.4f);
    EXPECT_TRUE(portal.IsOpenning()) << "the second call pushes the swing's time on";
    portal.Close();
    RunSeconds(0.6f);
    EXPECT_NEAR(swing("Left"), -179, 0.5f);
}

// The mines stand eight units apart with a blast radius of 2, so setting off one does not reach
// the place of the other. Both use the same inactive Blast as the template for their effect.
constexpr char kTraps[] = R"([
  {name: Blast, active: false, Sprite: {size: [2, 2]}},
  {name: Owned, at: [0, 0, 8], SphereCollider: {radius: 1, trigger: true}, AudioSource: {},
   Trap: {explosionFX: ../Blast, model: Mine, radius: 2, audioSource: .}, children: [{name: Mine}]},
  {name: Unowned, at: [0, 0, 16], SphereCollider: {radius: 1, trigger: true}, AudioSource: {},
   Trap: {explosionFX: ../Blast, model: Mine, radius: 2, audioSource: .}, children: [{name: Mine}]}])";

TEST_F(Hazards, AMineKillsInItsOwnersNameAndAnUnownedOneKillsWhoeverSetsItOff) {
    StartInYard();
    Place(kTraps);
    Ref<Character> victim, killer;
    // Each death overwrites the last one, so victim and killer are read right after the mine that
    // caused them.
    Character::OnDie.Add(Game(), [&](const Ref<Character>& dead, const Ref<Character>& by) {
        victim = dead;
        killer = by;
    });

    const Ref<Trap> owned = At<Trap>("Hazards/Owned");
    owned->SetOwner(&Me());
    // The bot sets the mine off, but the kill is credited to the owner.
    owned->Detonate(&Bot());
    RunFrames(2);
    EXPECT_EQ(victim, &Bot());
    EXPECT_EQ(killer, &Me());
    EXPECT_FALSE(owned) << "a mine goes off only once";

    // This time the trigger does the work, as the player is put on the mine. The killer must end
    // up empty, although it still held the player from the first blast.
    PutPlayer({0, 0, 16});
    RunFrames(3);
    EXPECT_EQ(victim, &Me());
    EXPECT_FALSE(killer);
    EXPECT_FALSE(Me().isAlive);
}

TEST_F(Hazards, AMineWithNoOneOnItOnlyExplodes) {
    StartInYard();
    Place(kTraps);
    // Null means that nobody set it off: the effect is shown once and neither character dies.
    At<Trap>("Hazards/Unowned")->Detonate(nullptr);
    RunFrames(2);
    EXPECT_TRUE(Me().isAlive);
    EXPECT_TRUE(Bot().isAlive);
    const std::vector<Ref<Sprite>> blasts = PrefabStorage::Instance->Object().FindAllInChildren<Sprite>();
    ASSERT_EQ(std::ranges::count_if(blasts, [](const Ref<Sprite>& s) { return s->Object().name == "Blast"; }), 1);
}

// A trail lasts three seconds after leaving the puddle and each print lasts one.
constexpr char kPuddle[] = R"([
  {name: Print, active: false, turn: [90, 0, 0], Sprite: {size: [0.5, 0.8], color: "#5a3a2a"}},
  {name: Spill, at: [0, 0.02, 10], Puddle: {footprint: ../Print, puddleSprite: Sheet, affectTime: 3, footprintLifeTime: 1},
   children: [{name: Sheet, turn: [90, 0, 0], Sprite: {size: [4, 4]}}]}])";

TEST_F(Hazards, APuddleLeavesPrintsOnlyOnceTheCharacterStepsOutAndForAWhile) {
    StartInYard();
    Place(kPuddle);
    PutPlayer({0, 0, 10});
    // Longer than the three seconds of effect, so the player still being counted shows that the
    // time does not run down inside the puddle.
    RunSeconds(4);
    EXPECT_EQ(CountFootprints(), 0) << "standing in it prints nothing, however long";
    EXPECT_EQ(Puddle::CountAffected(), 1);

    PutPlayer({0, 0, 14});
    RunSeconds(0.5f);
    const int prints = CountFootprints();
    EXPECT_GE(prints, 2);
    EXPECT_LE(prints, 4);
    // By now 4.5 seconds have passed since the player stepped out. The trail ended after about 3
    // and the last print faded about a second later.
    RunSeconds(4);
    EXPECT_EQ(CountFootprints(), 0) << "the trail ends, and every print fades";
    EXPECT_EQ(Puddle::CountAffected(), 0);
}

TEST_F(Hazards, APuddleThatGoesTakesItsTrailsWithIt) {
    StartInYard();
    Place(kPuddle);
    PutPlayer({0, 0, 10});
    RunSeconds(0.5f);
    PutPlayer({0, 0, 14});
    RunSeconds(0.5f);
    // Removing the puddle drops its hold on the player and ends the trail. Prints already on the
    // ground may live out their one second, hence the wait of 1.5 before counting.
    ObjectAt("Hazards/Spill")->Destroy();
    RunFrames(2);
    EXPECT_EQ(Puddle::CountAffected(), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(CountFootprints(), 0);
}

// Only North names its partner. South's link back has to come from North's.
constexpr char kHoles[] = R"([
  {name: North, at: [0, 0, 12], AudioSource: {},
   BoxCollider: {size: [2, 4, 2], trigger: true},
   TeleportationHole: {connectedHole: ../South, portalCollider: ., holeCenter: ., audioSource: .}},
  {name: South, at: [0, 0, -12], AudioSource: {},
   BoxCollider: {size: [2, 4, 2], trigger: true},
   TeleportationHole: {portalCollider: ., holeCenter: ., audioSource: .}}])";

TEST_F(Hazards, OneWhoStepsIntoAHoleLandsInFrontOfTheOther) {
    StartInYard();
    Place(kHoles);
    TeleportationHole& south = *At<TeleportationHole>("Hazards/South");
    EXPECT_EQ(south.GetConnectedHole(), At<TeleportationHole>("Hazards/North")) << "a pair links both ways";

    PutPlayer({0, 0, 12});
    EXPECT_TRUE(TeleportationHole::IsTeleporting(&Me()));
    // The player is already in transit from North, so South must refuse and the count must stay at
    // one.
    south.Teleport(&Me(), kYard);
    EXPECT_EQ(TeleportationHole::CountTeleporting(), 1) << "one in transit is not taken again";
    RunSeconds(1.3f);
    EXPECT_FALSE(TeleportationHole::IsTeleporting(&Me()));
    // The arrival point lies kExitDistance from South's centre, along the way the player faces
    // after landing. Height is left out of the comparison.
    const Vec3 exit = kYard + Vec3(0, 0, -12) + Me().Object().GetForward() * TeleportationHole::kExitDistance;
    EXPECT_LT(glm::distance(Vec2(Me().GetPosition().x, Me().GetPosition().z), Vec2(exit.x, exit.z)), 0.5f);
    // The passenger is held during transit, so both movement and ordinary physics have to be given
    // back.
    EXPECT_TRUE(Me().CanMove());
    EXPECT_FALSE(Me().rBody->IsKinematic());
}

TEST_F(Hazards, AHoleThatGoesMidwayLetsItsPassengerGo) {
    StartInYard();
    Place(kHoles);
    PutPlayer({0, 0, 12});
    // The destination disappears while the player is on the way. Without a release the player
    // would be left kinematic and unable to move.
    ObjectAt("Hazards/South")->Destroy();
    RunFrames(2);
    EXPECT_EQ(TeleportationHole::CountTeleporting(), 0);
    EXPECT_TRUE(Me().CanMove());
    EXPECT_FALSE(Me().rBody->IsKinematic());
}

}  // namespace
}  // namespace fennick
