/*
 * Checks how rooms open, how the family moves about in them and how a member uses an activity
 * spot. The level given at the start decides which rooms are open and who is at home: two members
 * at level 0 and four at level 8. The tests then call rooms, doors and members directly, run the
 * simulation and judge by positions, states and list sizes. Several of them change live room data,
 * so each test starts its own house.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/rooms/door.h"
#include "game/household/rooms/patrol_area.h"
#include "game/household/rooms/room.h"
#include "game/household/rooms/room_activity_spot.h"
#include "support/family_test.h"

namespace fennick {
namespace {

using Rooms = FamilyTest;

TEST_F(Rooms, ALockedDoorNamesItsLevelAndItsRoomOpensOnlyOnce) {
    StartAtLevel(0);
    Room& living = *At<Room>("Rooms/LivingRoom");
    Door& door = *At<Door>("Rooms/Doors/KidToLiving");
    ASSERT_FALSE(living.interactables.empty());
    // Things in a locked room are there from the start but cannot be used until it opens.
    EXPECT_FALSE(living.interactables[0]->isInteractable);
    EXPECT_EQ(Family().listMembers.size(), 2u);

    PutCat({-16, 0, -5});
    AimAt({-16, 2, 0});
    Screenshot("family_locked_door");
    player.Walk({0, 1}, 1.5f);
    EXPECT_TRUE(player.Sees("Unlock at level 2"));
    EXPECT_FALSE(door.isOpen);

    // Not even behind someone who has opened it.
    door.OpenDoor({}, false);
    // The door stands open here, yet the cat must stay on the near side, at negative z, while the
    // room is locked.
    player.Walk({0, 1}, 2);
    EXPECT_LT(Cat().GetPosition().z, 0);
    PutCat({-16, 0, -5});
    // Running out of time is the expected result of the first wait. Together the two lines place
    // the closing between 3.7 and 4.3 seconds after the cat is put back.
    EXPECT_FALSE(RunUntil([&] { return !door.isOpen; }, 3.7f));
    EXPECT_TRUE(RunUntil([&] { return !door.isOpen; }, 0.6f));

    // The room answers to its own level only, counted from zero: 2 leaves it shut and 1 opens it,
    // although the door's text says level 2. The repeated call must change nothing, so the family
    // grows from two to three and not to four.
    living.UnlockOnLevelUp(2);
    EXPECT_FALSE(living.isUnlocked);
    living.UnlockOnLevelUp(1);
    living.UnlockOnLevelUp(1);
    EXPECT_EQ(Family().listMembers.size(), 3u);
    EXPECT_TRUE(living.interactables[0]->isInteractable);
    player.Walk({0, 1}, 2.5f);
    EXPECT_GT(Cat().GetPosition().z, 1);
}

TEST_F(Rooms, EveryPatchAndActivityCanBeWalkedToAndAPatrolVisitsAllOfItsPatches) {
    StartAtLevel(8);
    const auto isInReach = [](Vec3 place) {
        // A partial path also ends somewhere, so only a complete one proves that the place can be
        // reached.
        return Navigation::FindPath({-16, 0, -8}, place).status == NavPathStatus::Complete;
    };
    for (const Ref<RoomActivitySpot>& spot : Scenes::FindAll<RoomActivitySpot>()) {
        EXPECT_TRUE(isInReach(spot->GetPosition())) << spot->GetDebugName();
    }
    for (const Ref<Room>& room : House().roomManager->arrRooms) {
        const std::vector<Ref<PatrolMiniArea>> patches = room->patrolArea->arrMiniAreas;
        std::set<Ref<PatrolMiniArea>> visited;
        // Wherever the deck stands, this many draws hold one whole pass.
        for (size_t draw = 0; draw < 2 * patches.size(); ++draw) {
            const Vec3 point = room->GetPatrolPosition();
            EXPECT_TRUE(isInReach(point)) << room->GetDebugName();
            // The point is credited to the patch closest to it, as it need not be the patch's own
            // position. A room without patches makes no draws, so min is never given an empty
            // range.
            visited.insert(std::ranges::min(patches, {},
                                            [&](const auto& patch) { return distance(patch->GetPosition(), point); }));
        }
        // The set drops repeats, so the sizes agree only if every patch came up. With four patches
        // and one card left in the deck, draws two to five of the eight are the whole pass.
        EXPECT_EQ(visited.size(), patches.size()) << room->GetDebugName();
    }
}

TEST_F(Rooms, TheFamilyKeepsBusyAndDaddyStaysInTheOpenRooms) {
    StartAtLevel(1);
    std::set<std::string> mommyDid;
    // Holds two entries only if daddy was seen on both sides of z = 0, which proves that he
    // changes rooms.
    std::set<bool> daddyWasNorth;
    for (int second = 0; second < 90; ++second) {
        RunSeconds(1);
        // Sampled once a second, so a state shorter than that may be missed; five different ones
        // are enough.
        mommyDid.insert(Member("mommy").animator->GetState().GetName());
        const Vec3 daddy = Member("daddy").GetPosition();
        EXPECT_LT(daddy.x, 0);
        daddyWasNorth.insert(daddy.z > 0);
    }
    EXPECT_GE(mommyDid.size(), 5u);
    EXPECT_EQ(daddyWasNorth.size(), 2u);
}

TEST_F(Rooms, LeftAloneInTheOpenHouseNobodyGetsStuckOrCross) {
    StartAtLevel(8);
    PutCat({-24, 0, 42});
    // Lives outside the rounds, so the first second of a round is compared with the last second of
    // the one before.
    std::map<Ref<AiController>, Vec3> places;
    bool wasUpstairs = false;
    // Longer than any activity.
    constexpr int kSecondsToMoveOn = 25;
    for (int round = 0; round < 10; ++round) {
        std::set<Ref<AiController>> moved;
        for (int second = 0; second < kSecondsToMoveOn; ++second) {
            RunSeconds(1);
            ASSERT_FALSE(Family().IsChasingPlayer());
            for (const Ref<AiController>& member : Family().listMembers) {
                const Vec3 place = member->GetPosition();
                if (distance(std::exchange(places[member], place), place) > 0.5f) moved.insert(member);
                wasUpstairs |= place.y > 7;
            }
        }
        // Each of the four must cover more than half a unit within a single second at least once
        // in every 25. Slow drifting does not count as moving on.
        EXPECT_EQ(moved.size(), 4u) << "in round " << round;
    }
    EXPECT_TRUE(wasUpstairs);
}

TEST_F(Rooms, OccasionalMembersDependOnTheRunAndTrendOnesWaitForTheFirstDoor) {
    StartAtLevel(1);
    Room& study = *At<Room>("Rooms/Study");
    const Ref<AiController> daddy = Assets::LoadTemplate("family/daddy")->Find<AiController>();
    study.roomData->hasAi = true;
    // The same member three times, differing in the second flag and the number. The entry with the
    // flag set lands in listTrendNpc; the other two are the occasional ones, and neither appears
    // in this first run.
    study.roomData->npcInfos = {{true, true, 0, daddy}, {true, false, 1, daddy}, {true, false, 2, daddy}};
    study.SpawnAi();
    ASSERT_EQ(study.listTrendNpc.size(), 1u);
    EXPECT_TRUE(study.listHumanNpc.empty());

    // Hidden first, so that its return can be pinned to one door: opening KidToHall leaves it
    // hidden, opening KidToLiving shows it.
    House().roomManager->ToggleTrendyNpc(false);
    At<Door>("Rooms/Doors/KidToHall")->OpenDoor({}, true);
    EXPECT_FALSE(study.listTrendNpc[0]->Object().IsActive());
    At<Door>("Rooms/Doors/KidToLiving")->OpenDoor({}, true);
    EXPECT_TRUE(study.listTrendNpc[0]->Object().IsActive());

    BriselDataManager::SetFirstTime(BriselStringHelper::FIRST_TIME_ROOM_INITIALIZE);
    // Once the flag is saved, the same data gives one occasional member out of two, and the trendy
    // one is not doubled.
    study.SpawnAi();
    EXPECT_EQ(study.listTrendNpc.size(), 1u);
    EXPECT_EQ(study.listHumanNpc.size(), 1u);
}

TEST_F(Rooms, AnActivityHandsOutItsToolAndTakesItBackWhenItsUserIsCalledAway) {
    StartAtLevel(8);
    for (const auto& [roomName, name] : {std::pair{"KidRoom", "mommy"}, {"Kitchen", "grandma"}}) {
        Room& room = *At<Room>(std::string("Rooms/") + roomName);
        AiController& member = Member(name);
        for (const Ref<RoomActivitySpot>& spot : room.Object().FindAllInChildren<RoomActivitySpot>()) {
            SceneObject& pose = *spot->Object().GetParent();
            SCOPED_TRACE(pose.GetPath());
            const Ref<SceneObject> tool = pose.FindChild("Tool");
            // With a single spot in the list, the member has no other activity to pick.
            room.activities = {.items = {{{spot}, 1}}};
            Stand(member, spot->GetPosition());
            member.human->ChangeState(State::DoActivity);
            // Finds a place for the cat to watch from, diagonally off the pose. If the spot lies
            // one unit ahead of the pose, adding the pose's right gives (1, 0, 1), and five units
            // along that is about 3.5 each way. The point is then moved onto the mesh, which must
            // exist within reach, as the result is used unchecked.
            const Vec3 aside = Normalized(Flat(spot->GetPosition() - pose.GetPosition()) + pose.GetRight());
            PutCat(*Navigation::FindNearestPoint(spot->GetPosition() + aside * 5.f, 6));
            AimAt(pose.GetPosition() + kUp * 2.f);
            RunSeconds(1.2f);
            Screenshot("family_activity_" + pose.name);
            EXPECT_LT(distance(member.GetPosition(), pose.GetPosition()), 0.05f);
            // Some poses have no tool, and the check passes for them. Where there is one, it must
            // be shown and hang on the member.
            EXPECT_TRUE(!tool || (tool->IsActive() && tool->IsWithin(member.Object())));

            // Breaks the activity off halfway. Everything it borrowed must be undone: the spot is
            // free, the member walks on the mesh again, and the tool is hidden back under its
            // pose.
            member.human->ChangeState(State::Blank);
            RunFrames(2);
            EXPECT_FALSE(spot->inUse);
            EXPECT_TRUE(member.agent->IsOnMesh());
            EXPECT_EQ(member.animator->GetState().GetName(), "Idle");
            EXPECT_TRUE(!tool || (!tool->IsActive() && tool->IsWithin(pose)));
        }
    }
}

}  // namespace
}  // namespace fennick
