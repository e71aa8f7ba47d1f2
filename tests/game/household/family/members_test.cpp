/*
 * Plays out how the family answers the cat's pranks, throws, emojis and grabs, and how each member
 * finds the way back to an everyday state. Most tests set up a meeting with MeetMommy, trigger
 * something through Provoke, Bonk or Send, and then wait with Reaches or RunUntil for the state
 * that should follow. Places matter as much as triggers: where the cat stands and looks decides
 * whether a member can reach it and whether a fallen one may get up. The paws, the cat and the
 * naughty system are shared instances, so positions and targets have to be set again between
 * rounds of a loop.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "engine/ui/world_canvas.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/family/human_ragdoll.h"
#include "game/household/family/human_tolerance.h"
#include "game/household/family/interactable_ragdoll.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_event_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/naughty/naughty_system.h"
#include "game/household/objects/effect_throwable_object.h"
#include "game/household/objects/vobbi_object.h"
#include "game/household/reactions/baby_effector.h"
#include "game/household/reactions/emoji_effector.h"
#include "game/household/reactions/spawning_manager.h"
#include "game/household/rooms/room.h"
#include "game/household/rooms/room_activity_spot.h"
#include "platform/window.h"
#include "support/family_test.h"

namespace fennick {
namespace {

// On the open floor of the baby's room.
constexpr Vec3 kWestOfRug{-20, 0, -9}, kEastOfRug{-13, 0, -9};
// At a height of 7.6 the cat is beyond a grown-up's reach and out of sight of the floor scene.
// Tests use it to dodge an attack and to let a fallen member get up.
constexpr Vec3 kFarAway{-16, 7.6f, -8};

class Members : public FamilyTest {
public:
    /// Mommy and the cat face to face, with the baby out of the way.
    AiController& MeetMommy() {
        StartAtLevel(0);
        Stand(Member("baby"), {-22, 0, -13});
        AiController& mommy = Member("mommy");
        Stand(mommy, kWestOfRug);
        // She looks along +x at the cat, which stands 7 units away, from x -20 to x -13.
        mommy.Object().SetForward(kRight);
        PutCat(kEastOfRug);
        AimAt(kWestOfRug + kUp * 2.4f);
        return mommy;
    }

    // The target is set first, so that the fallback state is asked for with somebody to chase
    // already in place.
    static void Provoke(AiController& member) {
        member.SetChaseTarget(Cat().Object());
        member.human->ChangeState(member.human->GetFallbackState());
    }
    // Reports a blow exactly at the head, which is enough to knock a member out without a real
    // throw.
    static void Bonk(AiController& member) { member.humanTolerance->CheckHitHead(member.head->GetPosition()); }
    // Raises the receiver's event directly, as though the thing had hit the head. The emoji stays
    // null for types that carry none.
    static void Send(AiController& member, TypeEffectThrow type, const Ref<D_TypeEmoji>& emoji = nullptr) {
        member.Find<EffectReceiver>()->onEffectReceived.Raise({type, emoji, member.head->GetPosition()});
    }
    static void SendEmoji(AiController& member, const std::string& kind) {
        Send(member, TypeEffectThrow::EMOJI, Assets::Load<D_TypeEmoji>("house/emojis#" + kind));
    }
};

TEST_F(Members, AnAngryGrownUpsBarKeepsClearOfTheTaskAndTheLevelOnEveryScreen) {
    AiController& mommy = MeetMommy();
    mommy.human->ChangeState(State::DoActivity);
    // The bar is called up by hand, so the layout can be tested without first making her angry.
    mommy.humanTolerance->AppearBar();
    const Ref<WorldCanvas> bar = mommy.Object().FindInChildren<WorldCanvas>();
    // The path makes sure that the canvas found is the patience bar and not another one among her
    // children.
    ASSERT_TRUE(bar && bar->Object().GetPath().ends_with("Patience/Canvas"));
    const Ref<Element> hud[] = {At<Element>("Ui/Hud/Task"), At<Element>("Ui/Hud/Level")};
    // From her feet to above her head, she and her bar go from high on the screen to low.
    for (const float height : {0.f, 1.2f, 2.4f}) {
        AimAt(kWestOfRug + kUp * height);
        // The shapes are 4:3, 7:3 and 16:9, because the bar and the corner elements come closer
        // together on some than on others.
        for (const PixelSize& size : {PixelSize(1280, 960), PixelSize(1680, 720), PixelSize(1280, 720)}) {
            platform->Inject(ResizeEvent{size});
            // The new size and aim need frames to reach the layout before any rectangle is read.
            RunFrames();
            const std::optional<Rect> painted = bar->GetScreenRect();
            // No rectangle means that the bar is not on the screen, and then a check for overlap
            // would prove nothing.
            ASSERT_TRUE(painted);
            for (const Ref<Element>& element : hud) {
                EXPECT_TRUE(painted->Intersection(element->GetScreenRect()).IsEmpty())
                    << element->Object().GetPath() << " at " << size.x << "x" << size.y << ", aimed " << height;
            }
        }
    }
    Screenshot("family_bar_clear");
}

TEST_F(Members, APrankLeadsToAChaseACatchAndTheControlsBack) {
    AiController& mommy = MeetMommy();
    mommy.human->ChangeState(State::DoActivity);
    float slapped = 0, hurt = 0;
    InteractEventController& events = *InteractManager::Instance->eventController;
    // The two events only note their times; the checks further down compare them with the moment
    // of the catch.
    events.OnAttackSucceed.Add(&mommy, [&] { slapped = Time::GetGameTime(); });
    events.OnCatDamaged.Add(&mommy, [&] { hurt = Time::GetGameTime(); });

    // The prank is reported beside the baby and not to mommy, so her chase has to come about
    // through NaughtySystem.
    NaughtySystem::Instance->TriggerNaughty({Member("baby").GetPosition() + kRight});
    ASSERT_TRUE(Reaches(mommy, State::Chase, 1));
    EXPECT_TRUE(Family().IsChasingPlayer());
    RunSeconds(0.5f);
    EXPECT_EQ(mommy.animator->GetState().GetName(), "Run");
    Screenshot("family_chase");

    // Losing the ability to move marks the moment of the catch, from which the slap is timed.
    ASSERT_TRUE(RunUntil([] { return !Cat().CanMove(); }));
    const float caught = Time::GetGameTime();
    RunSeconds(0.7f);
    Screenshot("family_catch");
    // The y of a unit forward vector is the sine of the pitch, so 0.2 means looking up by more
    // than about 11.5 degrees.
    const auto lookUp = [] { return Camera::GetMain()->Object().GetForward().y; };
    EXPECT_GT(lookUp(), 0.2f) << "the cat looks up at her";
    WaitForControls();
    EXPECT_NEAR(lookUp(), 0, 0.02f) << "and comes round looking ahead";
    // The slap lands a third of the way into the attack animation, after a lead of 0.8 s. An
    // atkAnimTime of 1.5 would give 0.8 + 0.5 = 1.3 s. The cat is hurt another 0.2 s later.
    EXPECT_NEAR(slapped - caught, 0.8f + mommy.dataRole->atkAnimTime / 3, 0.06f);
    EXPECT_NEAR(hurt - slapped, 0.2f, 0.04f);
    EXPECT_TRUE(mommy.human->IsInState(State::DoActivity));
    // The target has to go as well as the state, or she would still have somebody to chase.
    EXPECT_FALSE(mommy.chaseTarget);
}

TEST_F(Members, TimeOutOfRangeAddsUpAndADodgedAttackCatchesNothing) {
    AiController& mommy = MeetMommy();
    constexpr Vec3 kOutOfRange{16, 7.6f, -8};
    PutCat(kOutOfRange);
    Provoke(mommy);
    RunSeconds(2);
    // Straight above her the cat is near across the floor but too high to be caught, so the chase
    // goes on.
    PutCat(mommy.GetPosition() + kUp * 7.6f);
    RunSeconds(0.3f);
    PutCat(kOutOfRange);
    // Time out of range adds up over the break: 2 + 0.8 = 2.8 s is not yet enough, and she gives
    // up before 3.3 s. Had the 0.3 s break reset the count, only 1.3 s would have passed by then.
    RunSeconds(0.8f);
    EXPECT_TRUE(mommy.human->IsInState(State::Chase));
    EXPECT_TRUE(Reaches(mommy, State::DoActivity, 0.5f));

    Stand(mommy, kWestOfRug);
    PutCat(kEastOfRug);
    Provoke(mommy);
    ASSERT_TRUE(Reaches(mommy, State::Attack));
    // The attack has begun but not landed. She must return to her activity within 0.7 s, and the
    // cat must never lose its controls.
    PutCat(kFarAway);
    EXPECT_TRUE(Reaches(mommy, State::DoActivity, 0.7f));
    EXPECT_TRUE(Cat().CanMove());
}

TEST_F(Members, AKnockOutEndsTheAttackAndNothingButTimeUnseenRaisesTheFallen) {
    AiController& mommy = MeetMommy();
    HumanTolerance& tolerance = *mommy.humanTolerance;
    // A hit just 0.01 below the tolerance's height is not a hit on the head, so she stays on her
    // feet.
    tolerance.CheckHitHead(mommy.GetPosition() + kUp * (tolerance.height - 0.01f));
    EXPECT_FALSE(mommy.IsKnockedOut());

    SendEmoji(mommy, "laugh");
    Provoke(mommy);
    ASSERT_TRUE(Reaches(mommy, State::Attack));
    // Both the damage animation and the knock-out come in the middle of an attack. The cat can
    // still move 1.5 s later, so the attack was called off.
    mommy.PlayAnimDamage();
    Bonk(mommy);
    const Vec3 fellAt = mommy.GetPosition();
    RunSeconds(1.5f);
    EXPECT_TRUE(Cat().CanMove());

    // Neither a prank nor an emoji may reach somebody who is down; the Blank state and the SLEEP
    // emotion below show that both were ignored.
    mommy.PlayAnimPrank(TypeAccident::FIRED);
    SendEmoji(mommy, "crazy");
    const SceneObject& watched = tolerance.ragdoll->interactableRagdolls[0]->Object();
    // Keeps a limb in view from about 4.6 units away. Eight seconds of being watched must not
    // count towards getting up.
    PutCat(watched.GetPosition() + Vec3(1, 0, 4.5f));
    AimAt(watched.GetPosition());
    RunSeconds(8);
    Screenshot("family_knocked_out");
    EXPECT_TRUE(mommy.IsKnockedOut());
    EXPECT_TRUE(mommy.human->IsInState(State::Blank));
    EXPECT_EQ(mommy.humanRelated->currentEmotion, HumanEmotion::SLEEP);
    // The member's own position must stay near the place of the fall while the ragdoll lies on the
    // floor, since she gets up from there.
    EXPECT_LT(distance(mommy.GetPosition(), fellAt), 0.6f);
    EXPECT_LT(tolerance.ragdoll->hips->GetPosition().y, 1);

    PutCat(kFarAway);
    // Counting starts only now that the cat is away: she is still down after 3.9 s and up within 3
    // s more.
    RunSeconds(3.9f);
    EXPECT_TRUE(mommy.IsKnockedOut());
    ASSERT_TRUE(Reaches(mommy, State::DoActivity, 3));
    // The activity state comes first; the body needs a moment more to stand before the hips can be
    // compared with a point 1.6 above her feet.
    RunSeconds(0.3f);
    EXPECT_FALSE(mommy.IsKnockedOut());
    EXPECT_EQ(tolerance.currentTolerance, 100);
    EXPECT_LT(distance(tolerance.ragdoll->hips->GetPosition(), mommy.GetPosition() + kUp * 1.6f), 0.4f);
}

TEST_F(Members, TheCatDragsTheFallenByALimbAndFlingsThem) {
    AiController& mommy = MeetMommy();
    Bonk(mommy);
    // Lets the ragdoll come to rest, so that the foot does not move away while the cat is being
    // placed.
    RunSeconds(3);
    HumanRagdoll& ragdoll = *mommy.humanTolerance->ragdoll;
    InteractManager& paws = *InteractManager::Instance;
    const Ref<SceneObject> foot = mommy.Object().FindChild("**/FootR");
    // Puts the cat on the line from the hips through the foot, 2.5 units past it, so that the foot
    // is the part nearest to the paws.
    PutCat(Flat(foot->GetPosition()) + Normalized(Flat(foot->GetPosition() - ragdoll.hips->GetPosition())) * 2.5f);
    AimAt(foot->GetPosition());
    paws.CheckGrab();
    RunSeconds(1);
    ASSERT_TRUE(ragdoll.IsHeld());
    Screenshot("family_held");

    const Vec3 layAt = ragdoll.hips->GetPosition();
    AimAt(kEastOfRug + Vec3(5, 1, 0));
    // Steers towards x -10 but stops as soon as the cat has passed x -12, with the body in tow.
    ASSERT_TRUE(SteerCat().Pursue([] { return kEastOfRug + Vec3(3, 0, 0); }, [] { return Cat().GetPosition().x > -12; },
                                  1, 10));
    const Vec3 stoppedAt = Cat().GetPosition();
    // Standing still with the body in hand, the cat must not be pulled along by it, and she must
    // not wake while she is held.
    RunSeconds(8);
    EXPECT_LT(distance(Cat().GetPosition(), stoppedAt), 1);
    EXPECT_TRUE(mommy.IsKnockedOut());
    EXPECT_GT(distance(ragdoll.hips->GetPosition(), layAt), 4);

    AimAt(kWestOfRug + kUp * 3.f);
    RunSeconds(1);
    Screenshot("family_dragged");
    const Vec3 flungFrom = ragdoll.hips->GetPosition();
    paws.CheckThrow();
    RunSeconds(0.9f);
    // The hips have to travel, not just the foot that was let go: the throw carries the whole
    // body.
    EXPECT_GT(distance(ragdoll.hips->GetPosition(), flungFrom), 2);
    Screenshot("family_flung");
    EXPECT_FALSE(ragdoll.IsHeld());
    RunSeconds(2);
    PutCat(kFarAway);
    ASSERT_TRUE(Reaches(mommy, State::DoActivity));
    Stand(mommy, kWestOfRug);
    PutCat(kEastOfRug);
    AimAt(kWestOfRug + kUp * 2.4f);
    Screenshot("family_recovered");
    for (const Ref<InteractableRagdoll>& limb : ragdoll.interactableRagdolls) {
        // Being held and flung must leave no trace once she is up: each limb is back at full size
        // and within 2 units of the hips.
        EXPECT_NEAR(limb->Object().GetWorldScale().x, 1, 0.02f);
        EXPECT_LT(distance(limb->GetPosition(), ragdoll.hips->GetPosition()), 2) << limb->Object().name;
    }
}

TEST_F(Members, AThrowAtTheLegsStartsAChaseAndOneAtTheHeadKnocksOut) {
    StartAtLevel(2);
    InteractManager& paws = *InteractManager::Instance;
    // Everybody waits far off at x 16, so that the shoe can hit no one but the member under test.
    for (const char* name : {"baby", "mommy", "daddy", "grandma"}) Stand(Member(name), {16, 7.5f, -10});
    for (const char* name : {"mommy", "daddy", "grandma"}) {
        for (const float height : {1.f, 4.f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, height));
            AiController& member = Member(name);
            Stand(member, kWestOfRug);
            member.Object().SetForward(kRight);
            // The throw at the legs, which comes first, leaves a chase target behind that would
            // spoil the check after the throw at the head.
            member.SetChaseTarget(nullptr);
            PutCat(kEastOfRug);
            const Ref<GrabableObject> shoe = Spawn(Assets::LoadTemplate("things/shoe"))->Find<GrabableObject>();
            RunFrames();
            // Passing the shoe puts it straight into the paw, whatever the cat is looking at.
            paws.CheckGrab(shoe);
            AimAt(kWestOfRug + kUp * height);
            RunSeconds(0.5f);
            paws.CheckThrow();
            RunSeconds(1.5f);
            // Height 1 hits the legs: not knocked out, and a target is set. Height 4 hits the
            // head: knocked out, and no target.
            EXPECT_EQ(member.IsKnockedOut(), height > 1);
            EXPECT_EQ(!member.chaseTarget, height > 1);
            Screenshot(fmt::format("family_{}_hit_at_{}", name, height));
            shoe->Object().Destroy();
        }
        PutCat(kFarAway);
        // The cat is out of sight, so the member gets up; only then can it be moved back to the
        // others.
        ASSERT_TRUE(RunUntil([&] { return !Member(name).IsKnockedOut(); }));
        Stand(Member(name), {16, 7.5f, -10});
    }
}

TEST_F(Members, AUsedBottleIsCountedBackToItsPlace) {
    StartAtLevel(0);
    const std::vector<Ref<EffectThrowableObject>> things = Scenes::FindAll<EffectThrowableObject>();
    // Relies on the level holding a bottle of milk, as the result of the search is used at once.
    const Ref<EffectThrowableObject> bottle = *std::ranges::find(
        things, TypeEffectThrow::BOTTLE_MILK, [](const auto& thing) { return thing->typeEffectThrow; });
    const Vec3 place = bottle->GetPosition();
    AiController& baby = Member("baby");
    Stand(Member("mommy"), {-22, 0, -13});
    Stand(baby, kWestOfRug);
    PutCat(kEastOfRug - kRight);
    InteractManager::Instance->CheckGrab(bottle);
    // The baby is small, so the aim is at 1.3, where mommy is aimed at 2.4.
    AimAt(kWestOfRug + kUp * 1.3f);
    RunSeconds(0.5f);
    InteractManager::Instance->CheckThrow();
    ASSERT_TRUE(RunUntil([&] { return bottle->isActivated; }, 2));
    RunSeconds(1);
    const Ref<Text> countdown = Scenes::Find<BottleMilkSpawner>()->Object().FindInChildren<Text>();
    // The pattern takes times below ten minutes, with the seconds kept under 60.
    EXPECT_THAT(countdown->text, testing::MatchesRegex("New bottle in:\n0[0-9]:[0-5][0-9]"));

    // The used bottle is hidden and the same object comes back, so the reference taken before the
    // throw stays good.
    ASSERT_TRUE(RunUntil([&] { return bottle->Object().IsActive(); }, 120));
    EXPECT_LT(distance(bottle->GetPosition(), place), 0.5f);
    // The countdown needs a frame or two after the bottle's return to hide itself.
    RunFrames(2);
    EXPECT_FALSE(countdown->Object().IsActive());
}

TEST_F(Members, AnAccidentEndsInAChase) {
    AiController& mommy = MeetMommy();
    for (const TypeAccident accident : EnumValues<TypeAccident>()) {
        Stand(mommy, kWestOfRug);
        // From the second round on, this has to break off the chase that the last accident ended
        // in.
        mommy.PlayAnimPrank(accident);
        // Stops 0.2 s before the accident is over; the chase must then begin within 0.4 s, so no
        // later than 0.2 s after its end.
        RunSeconds(mommy.dataRole->accidentDuration - 0.2f);
        Screenshot("family_" + ToString(accident));
        EXPECT_EQ(mommy.animator->GetState().GetName(), "Accident");
        ASSERT_TRUE(Reaches(mommy, State::Chase, 0.4f));
        EXPECT_EQ(mommy.chaseTarget.Get(), &Cat().Object());
    }
}

TEST_F(Members, EachEmojiTakesHoldAndLetsGo) {
    AiController& mommy = MeetMommy();
    for (const std::string kind : {"laugh", "love", "sick", "cry", "angry", "dance", "crazy"}) {
        SCOPED_TRACE(kind);
        Stand(mommy, kWestOfRug);
        mommy.Object().SetForward(kRight);
        SendEmoji(mommy, kind);
        RunSeconds(1);
        Screenshot("family_emoji_" + kind);
        // The crazy emoji has a state of its own, while the others hold her in Blank and differ
        // only in what is played.
        EXPECT_TRUE(mommy.human->IsInState(kind == "crazy" ? State::Triggered : State::Blank));
        EXPECT_EQ(mommy.animator->GetState().GetName(), "Emoji");
        ASSERT_TRUE(Reaches(mommy, State::DoActivity, 3.2f));
        // The state changes first and the animator follows a frame or two later.
        RunFrames(2);
        EXPECT_NE(mommy.animator->GetState().GetName(), "Emoji");
    }
    // Sleepy is not in the list above because it knocks her out, so she gets up only once the cat
    // is out of sight.
    SendEmoji(mommy, "sleepy");
    EXPECT_TRUE(mommy.IsKnockedOut());
    PutCat(kFarAway);
    EXPECT_TRUE(Reaches(mommy, State::DoActivity));
}

// No room of the house has one: a grown-up who keeps to its own room, and gives up a chase that gets nowhere.
TEST_F(Members, AProwlerPatrolsItsRoomAndGivesUpOnACatThatStaysOutOfReach) {
    StartAtLevel(0);
    Stand(Member("mommy"), {-22, 0, -4});
    Stand(Member("baby"), {-22, 0, -13});
    LoadYaml(R"(
- name: Uncle
  template: family/shared/adult
  at: [-16, 0, -9]
  Prowler: {context: ., RHandPosition: Figure/**/HoldR, LHandPosition: Figure/**/HandL}
  AiController: {dataRole: house/family#mommy}
  overrides: {Figure: {model: characters/daddy}})");
    AiController& uncle = *At<AiController>("Uncle");
    Room& room = *Member("mommy").room;
    // The room is set before the event is raised, so that its listeners meet a member who already
    // has one.
    uncle.SetRoom(room);
    room.onRegisterMember.Raise(uncle);
    RunSeconds(1);
    // The controller has its human only after registration and some frames, so it is checked
    // before any state is read.
    ASSERT_TRUE(uncle.human);
    EXPECT_TRUE(uncle.human->IsInState(State::Patrol));
    EXPECT_GT(glm::distance(uncle.GetPosition(), Vec3(-16, 0, -9)), 0.5f) << "it walks about";

    // Measured from where he stands now and repeated each frame, so he can never close the gap of
    // 11 units however fast he runs.
    const auto keepAway = [&] { PutCat(uncle.GetPosition() + Vec3(11, 7.6f, 0)); };
    keepAway();
    Provoke(uncle);
    ASSERT_TRUE(Reaches(uncle, State::Chase, 0.5f));
    // He must hold out for 2.5 s and give up within 1 s more, which puts the limit between 2.5 and
    // 3.5 s.
    for (float waited = 0; waited < 2.5f; waited += Time::GetDelta()) {
        keepAway();
        RunFrames();
    }
    EXPECT_TRUE(uncle.human->IsInState(State::Chase));
    EXPECT_TRUE(RunUntil(
        [&] {
            keepAway();
            return uncle.human->IsInState(State::Patrol);
        },
        1));
    EXPECT_FALSE(uncle.chaseTarget);
}

// A group of activities is itself a plain one: it lasts its time, and no longer than its user keeps at it.
TEST_F(Members, AnActivityGroupLastsItsTimeOrUntilItsUserIsCalledAway) {
    AiController& mommy = MeetMommy();
    // Equal ends of the range fix the duration at 1 s, so the group is in use at 0.8 s and free at
    // 1.2 s.
    LoadYaml(R"(
- name: Corner
  at: [-20, 0, -9]
  RASpotGroup: {activeDuration: [1, 1], activites: [Knit, Read]}
  children: [{name: Knit, RASingleSpot: {}}, {name: Read, RASingleSpot: {}}])");
    RASpotGroup& corner = *At<RASpotGroup>("Corner");
    int ended = 0;
    corner.OnActivityEnd.Add(&corner, [&] { ++ended; });
    mommy.human->ChangeState(State::DoActivity);
    corner.DoAct(mommy.human);
    RunSeconds(0.8f);
    EXPECT_TRUE(corner.inUse);
    RunSeconds(0.4f);
    EXPECT_FALSE(corner.inUse);
    EXPECT_EQ(ended, 1);

    mommy.human->ChangeState(State::DoActivity);
    corner.DoAct(mommy.human);
    RunFrames();
    // Moving her away calls her off in the middle of the activity, long before its second is over.
    Stand(mommy, kWestOfRug);
    RunFrames();
    EXPECT_FALSE(corner.inUse);
    // Being broken off raises the end event as well, so listeners hear one end for each start.
    EXPECT_EQ(ended, 2);
    // Using the group must not use up its list of activities.
    EXPECT_EQ(corner.activites.size(), 2U);
}

TEST_F(Members, AnEmojiJarMakesTheKindsItKnowsAndBringsItsOwnBackOnceThrown) {
    StartAtLevel(0);
    LoadYaml(R"(
- {name: Laugh, template: things/emoji_laugh, at: [-16, 0.5, -8]}
- name: Jar
  at: [-18, 1, -10]
  EmojiSpawner:
    spawnPoint: .
    currentObject: /Laugh
    data: {D_EmojiSpawner: {respawnTime: 1, dictEmojiPrefabs: {house/emojis#cry: things/emoji_cry}}})");
    EmojiSpawner& jar = *At<EmojiSpawner>("Jar");
    // The test sets up and updates this jar itself, so UpdateInGame must be called for its clock
    // to run.
    jar.Initialize();
    const Ref<EffectThrowableObject> cry =
        jar.SpawnEmoji(Assets::Load<D_TypeEmoji>("house/emojis#cry"), {-17, 0.5f, -9});
    ASSERT_TRUE(cry);
    EXPECT_EQ(cry->typeEmoji->address, "house/emojis#cry");
    EXPECT_LT(glm::distance(cry->GetPosition(), Vec3(-17, 0.5f, -9)), 0.01f);
    // The jar's table knows only the crying kind; asking for another one throws instead of
    // returning null.
    EXPECT_THROW(jar.SpawnEmoji(Assets::Load<D_TypeEmoji>("house/emojis#love"), kWestOfRug), Error);

    const Ref<EffectThrowableObject> laugh = At<EffectThrowableObject>("Laugh");
    const auto waitFor = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += Time::GetDelta()) {
            jar.UpdateInGame();
            RunFrames();
        }
    };
    // Longer than the respawn time of 1 s, yet the emoji stays about 2.9 units from the jar,
    // because the clock waits for its use.
    waitFor(1.2f);
    EXPECT_GT(glm::distance(laugh->GetPosition(), ObjectAt("Jar")->GetPosition()), 1) << "not until it is thrown";
    // Stands in for a throw that has taken effect, and starts the wait: still away at 0.8 s, back
    // at 1.1 s.
    laugh->ToggleActivate(true);
    waitFor(0.8f);
    EXPECT_GT(glm::distance(laugh->GetPosition(), ObjectAt("Jar")->GetPosition()), 1);
    waitFor(0.3f);
    EXPECT_LT(glm::distance(laugh->GetPosition(), ObjectAt("Jar")->GetPosition()), 0.3f);
    // The flag is cleared on return, so the same emoji can be thrown again.
    EXPECT_FALSE(laugh->isActivated);
}

TEST_F(Members, AnEmojiThatCutsAnAccidentShortStillShows) {
    AiController& mommy = MeetMommy();
    mommy.PlayAnimPrank(TypeAccident::FIRED);
    RunSeconds(0.5f);
    // Arrives in the middle of the accident. Its animation must replace the accident's, and the
    // accident's end must not cut it off.
    SendEmoji(mommy, "laugh");
    RunSeconds(1);
    EXPECT_EQ(mommy.animator->GetState().GetName(), "Emoji");
}

TEST_F(Members, TheBabyDirtiesItsDiaperAndStopsForItsBottle) {
    StartAtLevel(0);
    AiController& baby = Member("baby");
    const BabyEffector& needs = *baby.Find<BabyEffector>();
    // The diaper gets dirty by itself over time, and the counter stops the wait at 2.
    ASSERT_TRUE(RunUntil([&] { return needs.dirtyCounter == 2; }, 90));
    Stand(baby, kWestOfRug);
    baby.Object().SetForward(kRight);
    PutCat(kWestOfRug + Vec3(3.5f, 0, 1.5f));
    AimAt(kWestOfRug + kUp);
    Screenshot("family_baby_dirty");

    // Milk leaves the diaper as it is, and the clean diaper sets the counter to -1 without
    // breaking off the drinking.
    Send(baby, TypeEffectThrow::BOTTLE_MILK);
    EXPECT_EQ(needs.dirtyCounter, 2);
    Send(baby, TypeEffectThrow::CLEAN_DIAPER);
    EXPECT_EQ(needs.dirtyCounter, -1);
    // Drinking goes on at 2.8 s and is over by 3.2 s, when the baby returns to its patrol.
    RunSeconds(2.8f);
    Screenshot("family_baby_bottle");
    EXPECT_EQ(baby.animator->GetState().GetName(), "Drink");
    EXPECT_TRUE(Reaches(baby, State::Patrol, 0.4f));
}

TEST_F(Members, AThrownCreatureSetsMommyDancingAndThenWandersWhereItLanded) {
    AiController& mommy = MeetMommy();
    const Ref<Vobbi> plumbo = Spawn(Assets::LoadTemplate("family/plumbo"))->Find<Vobbi>();
    // A creature spawned by hand has its states set up here, before it is thrown and changes
    // state.
    plumbo->InitializeStates();
    // Found before, so that no memento popup takes the controls away.
    BriselDataManager::SetAcquiredVobbi(plumbo->dataVobbi->name);
    InteractManager& paws = *InteractManager::Instance;
    // Tells the handler which object the collider belongs to before the paws take hold of it.
    paws.collideHandler->AddObject(plumbo->vobbiObject->naturalCollider, plumbo->vobbiObject);
    paws.CheckGrab(plumbo->vobbiObject);
    RunSeconds(1);
    Screenshot("family_plumbo_held");
    paws.CheckThrow();
    EXPECT_TRUE(RunUntil([&] { return mommy.humanRelated->currentEmotion == HumanEmotion::HAPPY; }, 2));

    // The creature begins to patrol only after landing, so its position now is the centre of its
    // wandering.
    ASSERT_TRUE(RunUntil([&] { return plumbo->GetCurrentState()->StateKey == StateVobbi::RANDOM_PATROL; }));
    const Vec3 landedAt = plumbo->GetPosition();
    float farthest = 0;
    // Samples the distance once a second for 20 s; the farthest point has to lie between 3 and 6
    // units from the landing.
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        farthest = std::max(farthest, distance(plumbo->GetPosition(), landedAt));
    }
    EXPECT_NEAR(farthest, 4.5f, 1.5f);
    AimAt(plumbo->GetPosition());
    Screenshot("family_plumbo");

    plumbo->ChangeState(StateVobbi::DANCE);
    RunFrames(2);
    EXPECT_EQ(plumbo->animator->GetState().GetName(), "Dance");
}

}  // namespace
}  // namespace fennick
