/*
 * Plays the house through simulated taps, keys and walking, and checks what its loose things do to
 * the family and how they come back afterwards. Most tests start the house, take a thing in the
 * paw, throw or use it, then run the simulation until the effect shows or a time limit passes. A
 * counter hooked to the thing's MiniTaskTrigger tells that the effect has come, and the thing
 * being active again tells that it has returned. The helpers read the live house and the
 * InteractManager singleton, so a test has to start the house before it calls them.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/household/family/ai_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/objects/accident_throw_object.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "support/house_test.h"

namespace fennick {
namespace {

constexpr int kAllRoomsOpen = 8;
constexpr float kRespawnSeconds = 21;

class HouseThings : public HouseTest {
protected:
    void Start(int level = 0) {
        SaveReturningPlayer(level);
        StartAtHome();
    }

    // Empty when the paw holds nothing, so it also serves to check that a thing has left the paw.
    static Ref<InteractableObject> Held() { return InteractManager::Instance->rightHand.inHandObject; }

    // Searches the members present at the moment of the call and throws if the name is not among
    // them, so callers can use the result without a null check.
    static Ref<AiController> Member(std::string_view name) {
        for (const auto& member : House().roomManager->familyController->listMembers) {
            if (member->Object().name == name) return member;
        }
        throw Error("there is no {}", name);
    }

    // Compares what the paw holds with the thing at the path, so grabbing a neighbour by mistake
    // fails here and not later as a puzzling missing deed. The short run gives the grab time to
    // reach the paw.
    Ref<SceneObject> PickUp(const std::string& path) {
        const auto thing = ObjectAt(path);
        Approach(path);
        player.Tap("ContextButtons/Grab");
        RunSeconds(0.4f);
        if (Held() != thing->Find<InteractableObject>()) throw Error("the cat did not get {}", path);
        return thing;
    }

    /// Catches up with the member, and throws at this height of it.
    void ThrowAt(const Ref<AiController>& member, float height) {
        const auto isInRange = [&] { return distance(Cat().GetPosition(), member->GetPosition()) < 4.5f; };
        // Each call measures the move since the previous call, because exchange stores the new
        // position and hands back the old one. It stands left of the range check so that it runs
        // even while the member is far off; the other way round, the stored position would go
        // stale during the chase. The first call compares with the origin, so it normally reports
        // movement.
        const auto isStill = [&, before = kZero]() mutable {
            return distance(std::exchange(before, member->GetPosition()), member->GetPosition()) < 0.001f &&
                   isInRange();
        };
        if (!SteerCat().Pursue([&] { return member->GetPosition(); }, isStill, 4, 60))
            throw Error("it never stood still");
        // The height counts upwards from the member's own position: 1.2 is used for the baby, 2
        // for daddy and 3.9 for mommy's head.
        AimAt(member->GetPosition() + kUp * height);
        player.Tap("ContextButtons/Throw");
    }

    /// Counts the thing's own deed from now on.
    std::shared_ptr<int> CountDeeds(const Ref<SceneObject>& thing) {
        // The count is shared with the listener, which outlives this call. It starts from zero, so
        // deeds done before the hook are left out.
        auto count = std::make_shared<int>();
        thing->Find<MiniTaskTrigger>()->OnTaskComplete.Add(thing, [count] { ++*count; });
        return count;
    }
};

TEST_F(HouseThings, EverythingRestsWhereItWasPutAndWithinReach) {
    SaveReturningPlayer(kAllRoomsOpen);
    LoadScene("menu");
    WaitFor("the house", [] { return bool(RudozoVidur::Instance); });
    // The family may kick things about as it pleases.
    RunFrames();
    House().roomManager->familyController->ToggleMembers(false);
    std::map<Ref<ThrowableObject>, Vec3> places;
    for (const auto& thing : ObjectAt("Things")->FindAllInChildren<ThrowableObject>())
        places[thing] = thing->GetPosition();
    RunSeconds(6);

    // Without this, a house with no things found would pass, as the loop below would check
    // nothing.
    EXPECT_GT(places.size(), 100);
    for (const auto& [thing, place] : places) {
        SCOPED_TRACE(fmt::format("{} at {:.1f}, {:.1f}", thing->Object().GetPath(), place.x, place.z));
        EXPECT_TRUE(thing->Object().IsActive());
        EXPECT_TRUE(thing->isInteractable);
        EXPECT_TRUE(thing->rigidbody->IsSleeping());
        EXPECT_LT(distance(thing->GetPosition(), place), 0.25f);
        // The search starts from floor level, not from the thing's own height: something on a
        // shelf at 3 is looked up from 0, something at 9 from 7.5 on the upper floor.
        const auto foothold = Navigation::FindNearestPoint({place.x, place.y < 7 ? 0 : 7.5f, place.z}, 4);
        // A missing foothold becomes a point at infinity, which fails the distance check instead
        // of needing a case of its own. The reach is measured from one unit above the floor to the
        // middle of the thing.
        EXPECT_LT(distance(foothold.value_or(Vec3(kInfinity)) + kUp, thing->GetMiddle()), 4.5f);
    }
}

TEST_F(HouseThings, ASmashedVaseAngersMommyAndComesBack) {
    Start();
    const Vec3 home = ObjectAt("Things/KidRoom/vase")->GetPosition();
    Approach("Things/KidRoom/vase", 4);
    Screenshot("things_aim");
    const auto vase = PickUp("Things/KidRoom/vase");
    const auto deeds = CountDeeds(vase);
    // The aim is two units to her side and one up, since it is the smash that should anger her.
    AimAt(Member("mommy")->GetPosition() + Vec3(2, 1, 0));
    Screenshot("things_hold_vase");
    player.CheckLayout();

    player.Tap("ContextButtons/Throw");
    RunSeconds(0.25f);
    Screenshot("things_throw");
    ASSERT_TRUE(RunUntil([&] { return *deeds > 0; }, 3));
    RunSeconds(0.15f);
    Screenshot("things_smash");
    EXPECT_TRUE(Member("mommy")->chaseTarget);

    ASSERT_TRUE(RunUntil([&] { return vase->IsActive(); }, kRespawnSeconds));
    RunSeconds(2);
    // Still one after the return and two seconds of settling, so neither coming back nor landing
    // counts as another smash.
    EXPECT_EQ(*deeds, 1);
    EXPECT_LT(distance(vase->GetPosition(), home), 0.3f);
}

TEST_F(HouseThings, FoodGivesEnergyAndCanBeEatenAgain) {
    Start();
    const auto cookie = ObjectAt("Things/KidRoom/cookie");
    const auto deeds = CountDeeds(cookie);
    PickUp("Things/KidRoom/cookie");
    Screenshot("things_hold_cookie");
    // Read after the pick-up and right before eating, so the gain of more than 30 belongs to the
    // meal.
    const float energy = House().energySystem->currentEnergy;
    player.TapKey(Key::F);
    RunSeconds(0.3f);
    Screenshot("things_eat");
    RunSeconds(0.35f);
    Screenshot("things_crumbs");
    RunSeconds(0.4f);
    EXPECT_GT(House().energySystem->currentEnergy, energy + 30);
    EXPECT_FALSE(Held());

    ASSERT_TRUE(RunUntil([&] { return cookie->IsActive(); }, kRespawnSeconds));
    PickUp("cookie");
    // The first cookie was eaten with the key and this one with the button, so both ways are
    // covered. The counter was hooked once, so a count of 2 also shows that the listener survives
    // the cookie's return.
    player.Tap("ContextButtons/Eat");
    RunSeconds(1);
    EXPECT_EQ(*deeds, 2);
}

TEST_F(HouseThings, AThingThatHasStrayedGoesHomeUnlessItIsHeld) {
    Start();
    // Held for the whole wait, up to 95 seconds, to show that the rule which sends the rattle home
    // leaves the paw alone.
    const auto held = PickUp("Things/KidRoom/toy_mouse");
    const auto stray = ObjectAt("Things/KidRoom/rattle");
    const Vec3 home = stray->GetPosition();
    stray->SetPosition({20, 0.1f, -4});
    EXPECT_TRUE(RunUntil([&] { return distance(stray->GetPosition(), home) < 0.3f; }, 95));
    EXPECT_TRUE(held->IsWithin(Camera::GetMain()->Object()) && distance(held->GetPosition(), Cat().GetPosition()) < 4);
}

TEST_F(HouseThings, TheBottleFeedsTheBabyAndIsReplaced) {
    Start();
    const auto bottle = PickUp("Things/KidRoom/baby_bottle");
    const auto deeds = CountDeeds(bottle);
    ThrowAt(Member("baby"), 1.2f);
    ASSERT_TRUE(RunUntil([&] { return *deeds > 0; }, 2));
    AimAt(ObjectAt("Things/KidRoom/BottleSpot")->GetPosition());
    Screenshot("things_bottle_countdown");
    EXPECT_TRUE(RunUntil([&] { return bottle->IsActive(); }, kRespawnSeconds));
}

TEST_F(HouseThings, AHitOnTheHeadKnocksOutAndTheBodyCanBeDragged) {
    Start();
    PickUp("Things/KidRoom/toy_block");
    player.Tap("Continue");
    RunSeconds(0.5f);
    Screenshot("things_hold_block");
    ThrowAt(Member("mommy"), 3.9f);
    EXPECT_TRUE(RunUntil([&] { return Member("mommy")->IsKnockedOut(); }, 2));
    RunSeconds(0.2f);
    Screenshot("things_bonk");

    RunSeconds(2);
    const auto foot = Member("mommy")->Object().FindChild("**/FootR");
    // Reads the foot's position afresh on each call, since the body may still shift while the cat
    // walks up.
    const auto isNear = [&] { return distance(Cat().GetPosition(), foot->GetPosition()) < 3; };
    ASSERT_TRUE(SteerCat().Pursue([&] { return foot->GetPosition(); }, isNear, 2.8f, 10));
    AimAt(foot->GetPosition());
    player.Tap("ContextButtons/Grab");
    // Kept in a variable because the paw lets go at the throw, and the limb is examined after
    // that.
    const auto limb = Held();
    ASSERT_TRUE(limb);
    player.Walk({0, -1}, 0.4f);
    Screenshot("things_hold_limb");
    player.Tap("ContextButtons/Throw");
    RunSeconds(2);
    // The limb must belong to mommy's body again or still, and must not have sunk through the
    // floor.
    EXPECT_TRUE(limb->Object().IsWithin(Member("mommy")->Object()));
    EXPECT_GT(limb->GetPosition().y, -0.3f);
}

TEST_F(HouseThings, TheLighterTheZapperAndAnEmojiEachCountOnAGrownUp) {
    for (const std::string path : {"DiningRoom/lighter", "Kitchen/zapper", "Garden/emoji_love"}) {
        SCOPED_TRACE(path);
        // Each thing gets a fresh house, so a daddy already hit by one cannot affect the next.
        Restart();
        Start(kAllRoomsOpen);
        const auto thing = ObjectAt("Things/" + path);
        const auto deeds = CountDeeds(thing);
        // Handed straight to the manager, which spares the walk and the tap that PickUp makes.
        InteractManager::Instance->CheckGrab(thing->Find<GrabableObject>());
        RunSeconds(0.5f);
        Screenshot("things_hold_" + thing->name);
        ThrowAt(Member("daddy"), 2);
        EXPECT_TRUE(RunUntil([&] { return *deeds > 0; }, 2));
    }
}

TEST_F(HouseThings, ClawsAngerAGrownUpButSpareTheBaby) {
    Start();
    for (const auto& member : {Member("baby"), Member("mommy")}) {
        const auto isClose = [&] { return distance(Cat().GetPosition(), member->GetPosition()) < 2.2f; };
        ASSERT_TRUE(SteerCat().Pursue([&] { return member->GetPosition(); }, isClose, 2, 30));
        player.TapKey(Key::Q);
        RunSeconds(0.08f);
        Screenshot("things_claw");
        // One check covers both outcomes: a member tagged Human must be hurt by the claw, and one
        // without the tag must not.
        EXPECT_EQ(member->isDamage, member->HasTag("Human"));
        RunSeconds(0.4f);
    }
    EXPECT_TRUE(Member("mommy")->chaseTarget);
}

TEST_F(HouseThings, APrankIsNoticedByTheNearestWhoIsInRange) {
    Start(kAllRoomsOpen);
    const auto daddy = Member("daddy");
    // Two hundred units away from the house's middle, beyond everybody's notice.
    NaughtySystem::Instance->TriggerNaughty({{0, 0, 200}});
    EXPECT_EQ(CountLogged("Nobody noticed the prank"), 1);
    Member("mommy")->Object().SetPosition(daddy->GetPosition() + kRight * 3.f);
    // The prank lies one unit from daddy and, with mommy three units to his right, two units from
    // her. Both are close, and only the nearer one may give chase.
    NaughtySystem::Instance->TriggerNaughty({daddy->GetPosition() + kRight});
    EXPECT_TRUE(daddy->chaseTarget);
    EXPECT_FALSE(Member("mommy")->chaseTarget);
}

}  // namespace
}  // namespace fennick
