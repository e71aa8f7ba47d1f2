/*
 * Checks the bat, the sword and the claws in an arena, in the hands of bots and of the player.
 * Enter starts a round, waits out the player's safety, moves to the arena and begins to record
 * vibrations; the tests then add bots, arm them and place them. Some let the holder swing by
 * itself and wait for a hit, while others call Execute so that they choose the moment. Hits
 * records the damage and the place of each blow on one character, and these records are compared
 * with the expected shares, pauses and shoves.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/armoury_arena.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/data_level.h"
#include "game/weapons/arms/melee_weapon.h"
#include "game/weapons/arms/zombie_weapon.h"
#include "game/weapons/models/weapon_user.h"
#include "platform/device.h"

namespace fennick {
namespace {

using arena::AddBot;
using arena::Arm;
using arena::kMiddle;

/// What each hit on a character took, and where the character stood when it came.
class Hits {
public:
    explicit Hits(const Ref<Character>& victim) {
        // The listener gets its own copy of the shared pointer and does not hold `this`, so it may
        // outlive the Hits object, as it does when a test makes a new one in each turn of a loop.
        victim->GetHealth()->OnDamaged.Add(victim, [victim, log = log](float lost, const Ref<SceneObject>&) {
            log->taken.push_back(lost);
            log->where.push_back(victim->GetPosition());
        });
    }

    const std::vector<float>& Taken() const { return log->taken; }
    // Uses at(), so asking for a hit that has not come throws instead of reading past the end.
    Vec3 Where(size_t hit) const { return log->where.at(hit); }

private:
    struct Log {
        std::vector<float> taken;
        std::vector<Vec3> where;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

using Vibrations = std::shared_ptr<std::vector<int>>;

/// Into the arena, past the player's first seconds of safety. What vibrates from then on is kept. The seeker's round
/// gives the player arms that swing.
Vibrations Enter(Armoury& test, int round = ChaseTest::kFirstHiderRound) {
    test.StartPlaying(round);
    test.RunSeconds(5.5f);
    arena::Enter(test);
    // Shared between the listener and the test: the listener goes on writing after this function
    // has returned, and the test may clear the list between two hits.
    auto vibrations = std::make_shared<std::vector<int>>();
    test.platform->GetDevice().onVibrated.Add(ChaseTest::Game(),
                                              [vibrations](int milliseconds) { vibrations->push_back(milliseconds); });
    return vibrations;
}

/// Stands the victim this far in front of the fighter.
void PutBefore(const Character& fighter, Character& victim, float ahead = 2) {
    victim.SetPosition(fighter.GetPosition() + fighter.Object().GetForward() * ahead);
}

int ExpectedVibration(float damage) {
    // From 50 ms for no damage up to 120 ms for a hit worth the full health or more. Half of the
    // full health gives 50 + 70 * 0.5 = 85. The cast drops the fraction, so the expected value is
    // not rounded up.
    return static_cast<int>(50 + 70 * std::min(damage / ChaseTest::Me().GetHealth()->maxHealth, 1.f));
}

/// A bot holding one of the weapons, which it swings by itself.
struct BotSwing {
    std::string name;
    Role role;
    std::string model;
    std::function<ConeFOVWeapon&(const Ref<Character>&, const std::string&)> arm;
    int displayLevel;
    float least, most;
};

TEST_F(Armoury, ABotsSwingHurtsThePlayerByTheLevelsShareAndSparesTheBotsBesideIt) {
    // The return type is spelled out so that the lambda gives a reference to the weapon the holder
    // keeps; a deduced type would be a copy. It also lets the three kinds fit the one function
    // type in BotSwing.
    const auto bat = [](const Ref<Character>& c, const std::string& m) -> ConeFOVWeapon& {
        return Arm<BatWeapon>(c, m);
    };
    const auto sword = [](const Ref<Character>& c, const std::string& m) -> ConeFOVWeapon& {
        return Arm<SwordWeapon>(c, m);
    };
    const auto claws = [](const Ref<Character>& c, const std::string& m) -> ConeFOVWeapon& {
        return Arm<ZombieWeapon>(c, m);
    };
    // A quarter of the strength at the first level and all of it from the 61st, and then three tenths of that for the
    // player; the monster's claws always take 10 at full strength.
    const std::vector<BotSwing> swings{
        {"bat at level 1", Role::Bat, "weapons/bat", bat, 1, 30 * 0.8f * 0.25f * 0.3f, 30 * 1.2f * 0.25f * 0.3f},
        {"bat at level 70", Role::Bat, "weapons/bat", bat, 70, 30 * 0.8f * 0.3f, 30 * 1.2f * 0.3f},
        {"sword at level 21", Role::Sword, "weapons/sword", sword, 21, 40 * 0.8f * 0.5f * 0.3f,
         40 * 1.2f * 0.5f * 0.3f},
        {"claws at level 1", Role::NextBot, "weapons/claws", claws, 1, 2.5f, 2.5f},
        {"claws at level 61", Role::NextBot, "weapons/claws", claws, 61, 10, 10},
    };
    const Vibrations vibrations = Enter(*this);
    float x = -9;
    for (const BotSwing& swing : swings) {
        SCOPED_TRACE(swing.name);
        Game().dataLevel->displayLevel = swing.displayLevel;
        // The step is taken before use, so the first fighter stands at x = -6 and the fifth at x =
        // 6. The friend below uses the new value and stands one unit to the side.
        const Ref<Character> fighter = AddBot(swing.role, {x += 3, 0, 6});
        const ConeFOVWeapon& weapon = swing.arm(fighter, swing.model);
        arena::Drive(fighter);
        // Set after Drive, which lets the bot act. It may swing, but it cannot walk away from the
        // spot on which the distances to the player and to its friend depend.
        fighter->roleSpeed = 0;
        const Ref<Character> friendOfTheBot = AddBot(Role::Human, {x + 1, 0, 8});
        friendOfTheBot->SetCanMove(false);
        PutBefore(*fighter, Me(), 2.5f);
        Me().GetHealth()->currentHealth = Me().GetHealth()->maxHealth;
        vibrations->clear();
        const Hits onPlayer(Me()), onFriend(friendOfTheBot);

        WaitFor(
            "a hit on the player", [&] { return !onPlayer.Taken().empty(); }, 5);
        // For the bat at level 1 the bounds are 30 * 0.8 * 0.25 * 0.3 = 1.8 and 30 * 1.2 * 0.25 *
        // 0.3 = 2.7. The small margin takes up float rounding, which matters for the claws, where
        // least and most are equal.
        EXPECT_GE(onPlayer.Taken()[0], swing.least - 1e-4f);
        EXPECT_LE(onPlayer.Taken()[0], swing.most + 1e-4f);
        ASSERT_FALSE(vibrations->empty());
        EXPECT_EQ((*vibrations)[0], ExpectedVibration(onPlayer.Taken()[0]));
        if (swing.name == "bat at level 1") {
            arena::FaceTowards(fighter->GetPosition());
            RunFrames(2);
            Screenshot("melee_bot_hits_player");
        }
        RunSeconds(1.5f);
        // Without this the next check would prove little: the friend has to be within the weapon's
        // range for its empty list of hits to mean that it was spared.
        EXPECT_TRUE(weapon.IsInRange(friendOfTheBot->GetPosition(), friendOfTheBot->GetSize()));
        EXPECT_TRUE(onFriend.Taken().empty()) << "a bot hit its own side";
        EXPECT_TRUE(Me().isAlive);
        // Stops this fighter before the next one is added, as it stays in the arena. Otherwise a
        // later hit on the player could come from the wrong weapon.
        fighter->SetCanKill(false);
        Me().SetPosition(kMiddle + Vec3(0, 0, -12));
        RunFrames(2);
    }
}

TEST_F(Armoury, ThePlayerRecoversFromAHitLongerAsAHumanAndStillFeelsTheHitsItIsSpared) {
    const Vibrations vibrations = Enter(*this);
    const Ref<Character> fighter = AddBot(Role::Bat, {0, 0, 0});
    BatWeapon& bat = Arm<BatWeapon>(fighter, "weapons/bat");
    // The bot must not swing by itself here, so that the hits and vibrations counted below come
    // from the two calls to Execute.
    fighter->SetCanKill(false);
    PutBefore(*fighter, Me());

    // A human player is spared for 1 s after a hit, a monster for half of that.
    for (const auto& [role, secondHitLands] : {std::pair{Role::Sword, false}, std::pair{Role::Cat, true}}) {
        SCOPED_TRACE(ToString(role));
        Me().SetRole(role);
        // Longer than either role is spared for, so a hit from the turn before cannot shield the
        // player from the first blow of this one.
        RunSeconds(1.2f);
        const Hits hits(Me());
        vibrations->clear();
        bat.Execute(Me());
        // 0.8 s lies between the two pauses: the human is still spared after it and the monster,
        // with 0.5 s, is not. Both must feel two vibrations, whether the second blow took health
        // or not.
        RunSeconds(0.8f);
        bat.Execute(Me());
        EXPECT_EQ(hits.Taken().size(), secondHitLands ? 2u : 1u);
        EXPECT_EQ(vibrations->size(), 2u);
    }
}

TEST_F(Armoury, ArmourSoaksUpAHitOnThePlayerButNeverTurnsItIntoHealing) {
    const Vibrations vibrations = Enter(*this);
    const Ref<Character> fighter = AddBot(Role::Sword, {0, 0, 0});
    SwordWeapon& sword = Arm<SwordWeapon>(fighter, "weapons/sword");
    fighter->SetCanKill(false);
    PutBefore(*fighter, Me());
    GameManager::stats->armor = 200;
    Health& health = *Me().GetHealth();
    // At half health there is room to rise, so damage that went below zero would show as healing.
    // At full health a cap could hide it.
    health.currentHealth = health.maxHealth / 2;

    EXPECT_EQ(sword.CalculateDamage(Me()), 0);
    sword.Execute(Me());
    EXPECT_FLOAT_EQ(health.currentHealth, health.maxHealth / 2);
    // A hit that takes nothing still vibrates, with the 50 ms that the formula gives for a damage
    // of 0.
    EXPECT_EQ(*vibrations, std::vector{50});
}

TEST_F(Armoury, AHeldToolIsDrawnWithTheHandThatHoldsItSoItNeverSinksIntoAWall) {
    Enter(*this, kFirstSeekerRound);
    Me().SetRole(Role::Bat);
    Arm<BatWeapon>(Me(), "weapons/bat");
    for (const Perspective view : {Perspective::FirstPerson, Perspective::ThirdPerson}) {
        Me().SetPerspective(view);
        const int handLayer = Me().GetCharacterAnimator()->Object().GetLayer();
        // Hidden meshes are included, since a part that is not shown in one view would otherwise
        // be left out of the check on its layer.
        const auto meshes = Me().skinChanger->weapon->Object().FindAllInChildren<MeshRenderer>(Search::IncludeHidden);
        ASSERT_FALSE(meshes.empty());
        for (const Ref<MeshRenderer>& mesh : meshes)
            EXPECT_EQ(mesh->Object().GetLayer(), handLayer) << static_cast<int>(view);
    }
    // The loop ended in third person, so the lambda first switches back and then reads the layer.
    // Reading it without the switch would give that of the other view.
    EXPECT_EQ(Layers::Named("FPS"), [&] {
        Me().SetPerspective(Perspective::FirstPerson);
        return Me().GetCharacterAnimator()->Object().GetLayer();
    }()) << "the first-person hand is drawn over the world";
}

TEST_F(Armoury, ThePlayersBatStunsAndShovesTheBotItHitsMissesTheOneBehindAndKillsWithEnoughHits) {
    Enter(*this, kFirstSeekerRound);
    GameManager::stats->damage = 10;
    Me().SetRole(Role::Bat);
    Arm<BatWeapon>(Me(), "weapons/bat");
    RunSeconds(0.5f);
    const Vec3 forward = Me().Object().GetForward();
    const Ref<Character> victim = AddBot(Role::Human, {0, 0, 0});
    const Ref<Character> behind = AddBot(Role::Human, {0, 0, 0});
    victim->SetCanMove(false);
    behind->SetCanMove(false);
    victim->SetPosition(Me().GetPosition() + forward * 3.5f);
    // Nearer than the victim, at 3 against 3.5 units, so distance cannot be what saves it. The
    // direction of the swing has to.
    behind->SetPosition(Me().GetPosition() - forward * 3.f);
    // Read before the first hit, because the stun halves the same field.
    const float speed = victim->roleSpeed;
    const Hits onVictim(victim), onBehind(behind);

    WaitFor("a swing", [&] { return !onVictim.Taken().empty(); });
    // Up to 1.2 times the role's damage, and 0.06 for each upgrade.
    EXPECT_GE(onVictim.Taken()[0], 30 * 0.8f + 0.6f);
    // An upgrade of 10 adds 0.06 * 10 = 0.6 after the spread, so the first hit lies between 24.6
    // and 36.6.
    EXPECT_LE(onVictim.Taken()[0], 30 * 1.2f + 0.6f);
    EXPECT_FLOAT_EQ(victim->roleSpeed, speed / 2) << "not stunned";
    Screenshot("melee_player_bat_hit");
    RunSeconds(0.35f);
    EXPECT_NEAR(distance(Flat(victim->GetPosition()), Flat(onVictim.Where(0) + forward * 1.5f)), 0, 0.3f);

    victim->GetHealth()->currentHealth = 20;
    // Put back in reach because the first hit shoved it about 1.5 units on. The 20 health set
    // above is less than the smallest hit of 24.6, so one more blow is enough.
    victim->SetPosition(Me().GetPosition() + forward * 3.5f);
    WaitFor("the blow that kills", [&] { return !victim->isAlive; });
    EXPECT_TRUE(victim->ragdollController->active);
    EXPECT_TRUE(onBehind.Taken().empty()) << "the bat reached behind its holder";
    EXPECT_TRUE(behind->isAlive);
}

TEST_F(Armoury, TheClawsKillAtOnceInThePlayersHandsAndEveryHitSoundsLikeADeath) {
    Enter(*this, kFirstSeekerRound);
    Me().SetRole(Role::NextBot);
    Arm<ZombieWeapon>(Me(), "weapons/claws");
    RunSeconds(0.5f);
    const Vec3 forward = Me().Object().GetForward();
    const Ref<Character> victim = AddBot(Role::Human, {0, 0, 0});
    victim->SetCanMove(false);
    victim->SetPosition(Me().GetPosition() + forward * 2.f);

    WaitFor("the kill", [&] { return !victim->isAlive; });
    EXPECT_TRUE(victim->audioSource->IsPlaying());
    EXPECT_TRUE(victim->ragdollController->active);
    const Vec3 thrown = victim->ragdollController->ragdollRigidbodies.at(0)->GetVelocity();
    EXPECT_GT(thrown.y, 0);
    // The body must fly up and away from the holder. Comparing signs alone leaves room for the
    // strength of the throw to change.
    EXPECT_GT(dot(Flat(thrown), forward), 0);
    RunSeconds(0.6f);
    Screenshot("melee_claws_kill");
}

TEST_F(Armoury, AMeleeWeaponRefusesAHolderWhoseRoleHasNoCone) {
    Enter(*this);
    const Ref<Character> unarmed = AddBot(Role::Human, {0, 0, 0});
    try {
        Arm<SwordWeapon>(unarmed, "weapons/sword");
        // FAIL() leaves the test by returning, so it is not taken for the expected Error by the
        // handler below.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("The role's record is not a ConeFOVData. Role: Human."));
    }
}

}  // namespace
}  // namespace fennick
