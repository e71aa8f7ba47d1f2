/*
 * Drives the two creatures that live in a hole, one that comes out to taunt and one that lies in
 * wait, and checks their states against time and distance. Both are loaded over the same hole, and
 * play begins when a test calls OnEnter on their action. After that, chance, timers and the
 * player's distance decide the state, so a test moves the player or lets time run and then reads
 * the state, the height and whether the body can be caught. The waits within a test add up, so
 * changing one shifts the checks after it.
 */
#include "base/random.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/set_pieces/ambusher.h"
#include "game/world/set_pieces/ambusher_action.h"
#include "game/world/set_pieces/set_piece_body.h"
#include "game/world/set_pieces/teaser.h"
#include "game/world/set_pieces/teaser_action.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

constexpr Vec3 kHole{0, 0, 10};

class SetPieces : public WorldTest {
public:
    /// `fields` are the set piece's own; it stands 10 ahead of the player, over a hole 3 deep.
    void Place(const std::string& component, const std::string& fields) {
        // The piece's fields refer to these children by name, and so do the strings that tests
        // pass in, such as Peek and Coins; a renamed child has to be renamed there too. Heights
        // are relative to the piece: the hole lies 3 below the floor and the peeking spot 1 below.
        LoadYaml(fmt::format(R"(
- name: Piece
  at: [{}, {}, {}]
  {}: {{portalOpener: Portal, hidingSpot: Hole, {}}}
  children:
    - {{name: Hole, at: [0, -3, 0]}}
    - {{name: Peek, at: [0, -1, 0]}}
    - {{name: Coins, active: false}}
    - name: Portal
      PortalOpener: {{leftDoor: Left, rightDoor: Right, openTime: 0.3}}
      children: [{{name: Left, at: [-1, 0, 0]}}, {{name: Right, at: [1, 0, 0]}}]
)",
                             kYard.x + kHole.x, kYard.y + kHole.y, kYard.z + kHole.z, component, fields));
        RunFrames(2);
    }
};

using TeaserState = TeaserAction::State;

class Teasers : public SetPieces {
public:
    // Place has to come first, since it loads the piece that is looked up here.
    Teaser& Pest() { return *At<Teaser>("Piece"); }
    Character& Body() { return *Pest().GetCharacter(); }
    TeaserState State() { return static_cast<TeaserState>(Pest().GetAction().GetTeaserState()); }
    /// As the level's start of play would.
    void BeginPlay() { Pest().GetAction().OnEnter(); }
};

TEST_F(Teasers, ComesOutTauntsForItsTimeAndNapsInSafety) {
    StartInYard();
    Place("Teaser", "chanceToShowUp: 1");
    EXPECT_FALSE(Body().CanDie()) << "safe in its hole before play";
    BeginPlay();
    EXPECT_EQ(State(), TeaserState::Taunt);
    EXPECT_TRUE(Body().CanDie()) << "out on the floor it can be caught";
    RunSeconds(1);
    EXPECT_NEAR(Body().GetPosition().y, kYard.y + kHole.y, 0.2f) << "it stands on the floor";
    EXPECT_FALSE(Body().CanKill());

    // The state stays Taunt while the creature is on its way down: 2.5 s after the start it is
    // still hiding, and at 2.9 the 2 + 0.8 are over.
    RunSeconds(1.5f);
    EXPECT_EQ(State(), TeaserState::Taunt) << "hiding starts at 2 s and takes 0.8";
    RunSeconds(0.4f);
    EXPECT_EQ(State(), TeaserState::Sleeping);
    EXPECT_FALSE(Body().CanDie());
    EXPECT_NEAR(Body().GetPosition().y, kYard.y + kHole.y - 3, 0.2f) << "back down the hole";

    // The nap began at about 2.8 s, and 5.1 s after the start it must be out again.
    RunSeconds(2.2f);
    EXPECT_EQ(State(), TeaserState::Taunt) << "a sure chance brings it out after every nap";
    // OnEnter is called a second time with no OnExit in between, as the machine has to accept.
    BeginPlay();
    EXPECT_EQ(State(), TeaserState::Taunt) << "a revive restarts the same machine";
}

TEST_F(Teasers, WithNoChanceNeverComesOut) {
    StartInYard();
    Place("Teaser", "chanceToShowUp: 0");
    BeginPlay();
    // With a chance of 1 an outing lasts 2.8 s and the next follows within 2.3 s of sleep, so six
    // looks a second apart cover more than one nap and could not miss an outing.
    for (int second = 0; second < 6; ++second) {
        RunSeconds(1);
        EXPECT_EQ(State(), TeaserState::Sleeping);
        EXPECT_FALSE(Body().CanDie());
    }
}

TEST_F(Teasers, CaughtOutItPaysGoldAndScattersItsPickupsButNoSecondKey) {
    StartInYard();
    Place("Teaser",
          "chanceToShowUp: 1, coinAmount: 25, coinFX: Coins, "
          "collectibleParameters: [pickups#coin, pickups#speed, pickups#key]");
    // Set before the creature is caught, so of the three pickups listed the key is left out and
    // the level gains 2.
    Game().dataLevel->isKeyCollected = true;
    BeginPlay();
    // Gives it time to come out, because in the hole it cannot be killed.
    RunSeconds(1);
    const int gold = Game().profile->GetGold();
    const size_t pickups = Level().collectibles.size();

    ASSERT_TRUE(Me().Kill(Pest().GetCharacter()));
    EXPECT_EQ(Game().profile->GetGold(), gold + 25);
    EXPECT_TRUE(ObjectAt("Piece/Coins")->IsActive());
    ASSERT_EQ(Level().collectibles.size(), pickups + 2);
    // New pickups are appended, so the last in the list is one that has just been scattered. It
    // comes alive within 1.2 s and must lie between 1 and 8 from the hole.
    const Ref<Collectible> dropped = Level().collectibles.back();
    EXPECT_FALSE(dropped->isAlive) << "out of reach in the air";
    RunSeconds(1.2f);
    EXPECT_TRUE(dropped->isAlive);
    const float fromHole = glm::distance(dropped->GetPosition(), kYard + kHole);
    EXPECT_GT(fromHole, 1);
    EXPECT_LT(fromHole, 8);
}

using AmbusherState = AmbusherAction::State;

class Ambushers : public SetPieces {
public:
    Ambusher& Lurker() { return *At<Ambusher>("Piece"); }
    Character& Body() { return *Lurker().GetCharacter(); }
    AmbusherState State() { return static_cast<AmbusherState>(Lurker().GetAction()->GetAmbusherState()); }
    void BeginPlay() { Lurker().GetAction()->OnEnter(); }

    // Despite the name the player starts 25 from the hole, beyond both the look-out radius of 10
    // and the ambush radius of 5. The player is moved before play begins, so that the first look
    // finds nobody.
    void StartNearAmbusher() {
        StartInYard();
        Place("Ambusher", "checkPosition: Peek, checkRadius: 10, checkMinTime: 1, ambushRadius: 5, ambushMaxTime: 5");
        // Its blow must not end the round.
        Me().SetCanDie(false);
        PutPlayer({0, 0, -15});
        BeginPlay();
    }
};

TEST_F(Ambushers, PeeksHidesFromThoseWhoComeNearAndPeeksAgainWhenNoOneStepsClose) {
    StartNearAmbusher();
    RunSeconds(1.2f);
    EXPECT_EQ(State(), AmbusherState::Checking);
    EXPECT_NEAR(Body().GetPosition().y, kYard.y + kHole.y - 1, 0.2f) << "up at the peeking height";
    EXPECT_FALSE(Body().CanDie());

    // 8 from the hole: inside the look-out radius of 10 but outside the ambush radius of 5, so the
    // lurker hides without leaping out.
    PutPlayer(kHole + Vec3(0, 0, -8));
    RunSeconds(0.2f);
    EXPECT_EQ(State(), AmbusherState::Ambushing) << "someone within the look-out radius";
    RunSeconds(0.5f);
    EXPECT_NEAR(Body().GetPosition().y, kYard.y + kHole.y - 3, 0.2f) << "down in the hole";

    // About 5.2 s of hiding in all, just past the limit of 5. The player is still 8 away and would
    // send it down again, but not before it has looked for the minimum of 1 s, so the check has to
    // fall in that gap.
    RunSeconds(4.5f);
    EXPECT_EQ(State(), AmbusherState::Checking) << "nobody stepped close within the hiding time";
}

TEST_F(Ambushers, LeapsOutWithOneBlowAtWhoeverStepsCloseThenHidesAgain) {
    StartNearAmbusher();
    PutPlayer(kHole + Vec3(0, 0, -8));
    // Long enough for the minimum look of 1 s to pass, after which the player at distance 8 sends
    // it into hiding.
    RunSeconds(1.6f);
    ASSERT_EQ(State(), AmbusherState::Ambushing);

    // 3 from the hole is inside the ambush radius of 5, which starts the leap within two frames.
    // The blow has come by 0.4 s, the landing by 0.6, and by 2.1 it is hiding again.
    PutPlayer(kHole + Vec3(0, 0, -3));
    RunFrames(2);
    ASSERT_EQ(State(), AmbusherState::Attacking);
    EXPECT_FALSE(Body().isAttacking);
    RunSeconds(0.4f);
    EXPECT_TRUE(Body().isAttacking) << "the blow comes after the delay";
    EXPECT_FALSE(Body().CanDie()) << "safe in the air";
    RunSeconds(0.2f);
    EXPECT_TRUE(Body().CanDie()) << "landed, it can be caught";
    RunSeconds(1.5f);
    EXPECT_EQ(State(), AmbusherState::Ambushing);
    EXPECT_FALSE(Body().CanDie());
}

TEST_F(Ambushers, DropsIntoHidingWhenPlayStops) {
    StartNearAmbusher();
    RunSeconds(1.2f);
    Lurker().GetAction()->OnExit();
    // Leaving play switches the state at once, from looking straight to hiding, with no frame in
    // between.
    EXPECT_EQ(State(), AmbusherState::Ambushing);
}

// The lobby has no player, so neither a body in some role nor a whole ambusher may depend on one.
// A frame runs with the weapon model and the role in place before each body is released.
TEST_F(Ambushers, TakesAnyRoleInTheLobbyArmedOrNot) {
    StartInLobby();
    ASSERT_FALSE(Level().player);
    for (const Role role : EnumValues<Role>()) {
        const Ref<Character> body = SetPieceBody::Take();
        SetPieceBody::GiveWeaponModel(*body, role);
        body->SetRole(role);
        RunFrames(1);
        SetPieceBody::Release(body);
    }
    Place("Ambusher", "checkPosition: Peek");
    ASSERT_TRUE(Lurker().GetAction());
}

}  // namespace
}  // namespace fennick
