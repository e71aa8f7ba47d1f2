/*
 * Checks closets and disguises as ways to hide. Whether a character is hidden or free is read from
 * whether it can die, can move and has a kinematic body, and all three must be restored on the way
 * out. Closets are worked through the player's buttons or by the manual calls, and revealing the
 * enemies ends both kinds of hiding.
 */
#include "engine/physics/rigid_body.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/disguise/skin_proper.h"
#include "game/world/world_api.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class Hiding : public WorldTest {
public:
    // Counted from the yard. The closet's front faces lower z, so stepping further back means
    // subtracting kForward.
    static constexpr Vec3 kBeforeCloset{-15, 0, 11};

    ClosetController& Closet() { return *At<ClosetController>("Yard/Closet"); }
};

TEST_F(Hiding, ThePlayerGetsIntoAClosetAndOutAgainWithItsButtons) {
    StartInYard();
    PutPlayer(kBeforeCloset);
    Steer().Face(Closet().GetPosition());
    EXPECT_TRUE(player.CanTouch("OpenCloset"));
    PutPlayer(kBeforeCloset - kForward * 2.f);
    EXPECT_FALSE(player.CanTouch("OpenCloset"));

    PutPlayer(kBeforeCloset);
    player.Tap("OpenCloset");
    RunFrames(2);
    // While the doors are still moving neither button is offered. The wait that follows lets them
    // finish before the player can enter.
    EXPECT_FALSE(player.CanTouch("OpenCloset") || player.CanTouch("EnterCloset"));
    RunSeconds(0.7f);
    Screenshot("closet_open");
    player.Tap("EnterCloset");
    RunSeconds(1.5f);
    Screenshot("closet_hidden");
    // Nobody shuts the closet here: entering does it, and the occupant cannot be killed from then
    // on.
    EXPECT_FALSE(Closet().IsOpen);
    EXPECT_FALSE(Me().CanDie());
    EXPECT_LT(Angle(Me().Object().GetForward(), Closet().Object().GetForward()), 5);
    EXPECT_EQ(ObjectAt("Yard/Closet/DoorL")->GetLayer(), Layers::Named("Closet"));
    EXPECT_LT(distance(Me().GetPosition(), Closet().hidePos->GetPosition()), 0.01f);

    player.Tap("OpenCloset");
    // Long enough to come out, but short of the time after which the closet shuts itself, so it
    // must still be open.
    RunSeconds(16);
    EXPECT_TRUE(Closet().IsOpen);
    EXPECT_FALSE(Closet().IsContain);
    EXPECT_TRUE(Me().CanDie() && Me().CanMove() && !Me().rBody->IsKinematic());
    EXPECT_LT(Me().GetPosition().z, Closet().GetPosition().z - 1.5f);
}

TEST_F(Hiding, EveryClosetOfTheShippedLevelLetsOutAtItsFront) {
    StartInLobby();
    for (const Ref<ClosetController>& closet : Level().worldAPI->AllClosetsInMap) {
        // Taken in the closet's own space, so one expected point in front of it serves whichever
        // way the closet is turned.
        const Vec3 exit = closet->Object().PointToLocal(closet->nearestPos);
        EXPECT_LT(distance(exit, {0, 0, 2.5f}), 1.5f) << closet->Object().name;
    }
}

TEST_F(Hiding, AnOccupiedClosetTakesNobodyElse) {
    StartInYard();
    PutPlayer(kBeforeCloset);
    player.Tap("OpenCloset");
    RunSeconds(0.7f);
    // The bot goes in while the door stands open for the player. After that both the button and
    // the direct call must fail, leaving the bot inside and the player exposed.
    EXPECT_TRUE(Closet().SetContainManual(Bot()));

    player.Tap("EnterCloset");
    RunSeconds(1);
    EXPECT_FALSE(Closet().SetContainManual(Me()));
    EXPECT_EQ(Closet().containCharacter, &Bot());
    EXPECT_TRUE(Closet().IsOpen && Me().CanDie());
}

TEST_F(Hiding, ASeekerThrowsTheOccupantOutAndTheClosetShutsLater) {
    StartInYard();
    EXPECT_TRUE(Closet().SetContainManual(Bot()));
    // Opening an occupied closet is enough to put its occupant out.
    Closet().OpenDoorManual({});
    RunSeconds(0.7f);
    EXPECT_TRUE(Bot().CanDie());
    EXPECT_FALSE(Closet().IsContain);
    // The closet is still open 15.2 seconds after the call and shut by 16.4, which places its own
    // shutting between the two.
    RunSeconds(14.5f);
    EXPECT_TRUE(Closet().IsOpen);
    RunSeconds(1.2f);
    EXPECT_FALSE(Closet().IsOpen);
}

TEST_F(Hiding, RevealingEnemiesThrowsThePlayerOutOnceEvenInMidJump) {
    StartInYard();
    PutPlayer(kBeforeCloset);
    int landings = 0;
    Events().OnCharacterOutCloset.Add(Level(), [&] { ++landings; });
    Closet().SetContain(Me());
    // The first reveal comes 0.2 seconds into the jump and the second while the player may still
    // be on the way out. Only one landing may be reported.
    for (int i = 0; i < 2; ++i) {
        RunSeconds(0.2f);
        Events().EmitShowEnemy();
    }
    RunSeconds(1);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(Me().CanDie() && Me().CanMove() && !Me().rBody->IsKinematic());
}

TEST_F(Hiding, OnlyThePlayersDisguiseShowsTheSafeZonesAndARevealEndsIt) {
    SaveDisplayLevel(5);
    StartInYard();
    const Ref<SceneObject> zone = Level().worldAPI->SafeZone.at(0);
    const Ref<SkinProper> disguise = Me().Find<SkinProper>();
    // A bot's disguise must neither show the zones nor disguise the player.
    Events().EmitCharacterProp(Bot());
    EXPECT_FALSE(zone->IsActive() || disguise->IsProping);

    zone->SetPosition(kYard + kForward * 12.f);
    Steer().Face(zone->GetPosition());
    player.Tap("Disguise");
    RunSeconds(1.5f);
    Screenshot("disguised");
    EXPECT_TRUE(zone->IsActive());
    EXPECT_EQ(zone->GetLocalScale(), Vec3(9));
    const Ref<SceneObject> prop = disguise->propObject;
    // Disguising again while disguised must keep the same object and not replace it.
    disguise->Prop();
    EXPECT_TRUE(prop && disguise->propObject == prop);

    Events().EmitShowEnemy();
    // Leaves time for the prop to be destroyed, after which the reference to it turns false.
    RunFrames(2);
    EXPECT_FALSE(prop || disguise->IsProping || Bot().Find<SkinProper>()->IsProping);
}

}  // namespace
}  // namespace fennick
