/*
 * Tests the arms that work at a distance, namely guns, the bow, thrown lumps and spit, with their
 * blasts, the attack behaviours of bots and the trigger detectors. OpenArena loads a scene beside
 * the level and swaps in its rules; Enlist then adds characters, Arm gives them a weapon and Wield
 * asks that weapon to act once a frame. Damage is read as health lost. Most characters have no
 * behaviour machine, so an attack starts when a test wields the weapon, and the hit follows on a
 * later attack frame, which is why time has to run before a result is read.
 */
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/gun_attack_behaviour.h"
#include "game/characters/behaviours/zombie_range_attack_behaviour.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/controls/player_controller.h"
#include "game/screens/hud/player_hud.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/records/data_level.h"
#include "game/shell/rules/rules_manager.h"
#include "game/weapons/arms/raycast_weapon.h"
#include "game/weapons/arms/rectangle_fov_weapon.h"
#include "game/weapons/arms/throw_weapon.h"
#include "game/weapons/arms/zombie_range_weapon.h"
#include "game/weapons/boosters/buff_magazine_button.h"
#include "game/weapons/models/bow_weapon_user.h"
#include "game/weapons/projectiles/bullet_collision_handler.h"
#include "game/weapons/projectiles/target_detectors.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/breakables/fire.h"
#include "game/world/collectibles/collectible.h"
#include "platform/device.h"
#include "support/armoury_test.h"

namespace fennick {
namespace {

// Places in these tests are given in the arena's space, and this offset is added whenever one is
// handed to an object. InLine takes it off again, so its result can go straight to Enlist.
constexpr Vec3 kArena{500, 0, 0};

/// Opens the arena beside the level, and sets people against everyone else in it.
void OpenArena(Armoury& test) {
    test.LoadScene("test/armoury_ranged");
    // The scene has to be loaded first, as the rules are looked up in it. They take the place of
    // the level's own rules and decide who is whose enemy from here on.
    ChaseTest::Level().rulesController = test.At<RulesDoom>("Arena/Rules");
}

/// A character of the template, in the role, standing in the arena at `at` and facing along +z turned by `yaw`. With
/// `still` it has no behaviour machine, so it neither walks nor acts by itself.
Ref<Character> Enlist(const std::string& figure, Role role, Vec3 at, float yaw = 0, bool still = true) {
    LevelManager& level = ChaseTest::Level();
    const auto character = Spawn(Assets::LoadTemplate("characters/" + figure))->Find<Character>();
    level.SetUpCharacter(character, kArena + at);
    level.SetRoleForCharacter(character, role);
    character->Object().SetEuler({0, yaw, 0});
    // The level's list is how the weapons and rules come to know of the character. Enlist does not
    // take it out again, so a test that destroys a character early has to erase it from the list
    // itself.
    level.characters.push_back(character);
    if (still) character->characterFSM.reset();
    return character;
}

/// Where on the floor a bot's gun points, `ahead` units off, in the arena's space.
Vec3 InLine(const Ref<Character>& gunner, float ahead) {
    // Measured from the weapon model and not from the body, since a gun is held to one side. A
    // target placed straight ahead of the body could stand beside the line of fire. The gunner
    // must therefore be armed before this is called.
    const Vec3 muzzle = gunner->skinChanger->weapon->GetPosition();
    const Vec3 point = muzzle + gunner->Object().GetForward() * ahead - kArena;
    return {point.x, 0, point.z};
}

template <class T>
T& Arm(const Ref<Character>& holder) {
    // The weapon manager takes ownership, so the reference returned below is good until the holder
    // is given another weapon or goes away.
    holder->characterWeaponManager->SetWeapon(std::make_unique<T>(holder));
    return dynamic_cast<T&>(*holder->characterWeaponManager->weapon);
}

/// Runs the holder's weapon once a frame, as its attack behaviour would.
void Wield(Armoury& test, const Ref<Character>& holder, float seconds) {
    // Counts in frame times, so the number of updates follows the frame rate. The weapon is asked
    // before the frame runs, and even a very short period gives it one update.
    for (float time = 0; time < seconds; time += Time::GetDelta()) {
        holder->characterWeaponManager->OnUpdate();
        test.RunFrames(1);
    }
}

/// Puts the player in the arena at `at`, and turns its view towards `sight` by the look pad.
void Watch(Armoury& test, Vec3 at, Vec3 sight) {
    // Moved first, because the turn towards `sight` has to be worked out from the new place. The
    // frame in between lets the move take effect before the look pad is used.
    ChaseTest::Me().SetPosition(kArena + at);
    test.RunFrames(1);
    test.Steer().Face(kArena + sight);
}

/// A gun in the player's hands, as a switch of weapon would leave it.
RaycastWeapon& HandGunToPlayer(Role role) {
    Character& me = ChaseTest::Me();
    me.characterWeaponManager->SwitchWeapon(role);
    // Replaces whatever weapon the switch of role has put there, so that the test holds a
    // RaycastWeapon it can read. The event goes out after that, when its listeners can find the
    // new gun in place.
    RaycastWeapon& gun = Arm<RaycastWeapon>(&me);
    EventBroker::GetInstance()->EmitPlayerChangeWeaponEvent();
    return gun;
}

float Lost(const Ref<Character>& character) {
    const Ref<Health> health = character->GetHealth();
    // Counted from full health, so health that a test lowers by hand counts as lost too.
    return health->maxHealth - health->currentHealth;
}

TEST_F(Armoury, AGunHitsAnEnemyForItsShareAndHoldsItsFireForAnAllyOrBehindAWall) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {0, 0, 0});
    RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, InLine(gunner, 10), 180);
    Watch(*this, {-4, 0, -6}, {0, 1, 8});
    // Outside a gunners' level, at its first level, a gun deals a fifth of its damage.
    EXPECT_FLOAT_EQ(gun.GetGunDamage(), 0.2f * gun.GetGunData().damage);
    RunFrames(2);

    // Long enough to start one attack and no more. The weapon is not asked again during the second
    // that follows, so the magazine must be down by exactly one shot.
    Wield(*this, gunner, 0.1f);
    RunSeconds(0.25f);
    Screenshot("gun_hit");
    RunSeconds(0.75f);
    // The shot is dealt on the attack frame.
    ASSERT_EQ(gun.CurrentBulletCount, gun.MaxBulletCount - 1);
    // A hit varies by a quarter either way: with a gun damage of 2 it would take between 1.5 and
    // 2.5.
    EXPECT_GE(Lost(monster), 0.75f * gun.GetGunDamage());
    EXPECT_LE(Lost(monster), 1.25f * gun.GetGunDamage());

    // The ally stands at 5 units on the line to the monster at 10, so there is still an enemy to
    // shoot at and the ally in between is what has to hold the fire.
    const Ref<Character> ally = Enlist("sister", Role::Human, InLine(gunner, 5), 180);
    RunFrames(2);
    const float before = Lost(monster);
    Wield(*this, gunner, 1.5f);
    EXPECT_EQ(gun.CurrentBulletCount, gun.MaxBulletCount - 1) << "it fired at its ally";
    EXPECT_EQ(Lost(monster), before);
    EXPECT_EQ(Lost(ally), 0);

    const Ref<Character> sheltered = Enlist("police", Role::Pistol, {8, 0, 2});
    // Armed before the target is placed, as InLine needs the muzzle. The gunner's place puts the
    // shelf between the two, so a full magazine after a second of asking shows that the view was
    // blocked.
    RaycastWeapon& blocked = Arm<RaycastWeapon>(sheltered);
    const Ref<Character> hidden = Enlist("grandma", Role::NextBot, InLine(sheltered, 14), 180);
    RunFrames(2);
    Wield(*this, sheltered, 1);
    EXPECT_EQ(blocked.CurrentBulletCount, blocked.MaxBulletCount) << "it shot through the shelf";
    EXPECT_EQ(Lost(hidden), 0);
}

// A shot is dealt on the attack frame, so a gun that fired again before then would restart the swing and never hit.
TEST_F(Armoury, EveryGunHitsWhenItIsAskedToFireEveryFrame) {
    StartPlaying();
    OpenArena(*this);
    Watch(*this, {-4, 0, -6}, {0, 1, 8});
    for (const Role role :
         {Role::Pistol, Role::ShotGun, Role::M16, Role::SMG, Role::Vector, Role::Gatling, Role::Sniper}) {
        SCOPED_TRACE(ToString(role));
        const Ref<Character> gunner = Enlist("police", role, {0, 0, 0});
        RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
        const Ref<Character> monster = Enlist("grandpa", Role::NextBot, InLine(gunner, 10), 180);
        RunFrames(2);
        // Three seconds of requests in each frame, where the other tests ask for a tenth of a
        // second. The two checks tell apart a gun that did not fire and one that fired without its
        // attack frame being reached.
        Wield(*this, gunner, 3);
        EXPECT_LT(gun.CurrentBulletCount, gun.MaxBulletCount) << "it never fired";
        EXPECT_GT(Lost(monster), 0) << "it never hit";
        for (const Ref<Character>& figure : {gunner, monster}) {
            // The next pair stands on the same spots, so this one has to leave both the level's
            // list and the scene. Destroy() is not immediate, hence the frame that is run before
            // the next gun is tried.
            std::erase(Level().characters, figure);
            figure->Object().Destroy();
        }
        RunFrames(1);
    }
}

TEST_F(Armoury, AGunsLastShotKillsAndMarksItsVictimAndAMissedDartComesBackWhole) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {0, 0, 0});
    RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, InLine(gunner, 10), 180);
    Watch(*this, {-5, 0, -4}, {0, 1, 8});
    RunFrames(2);
    // So little health is left that the weakest hit kills, whatever the spread of the damage
    // gives.
    monster->GetHealth()->currentHealth = 0.5f;
    Wield(*this, gunner, 0.1f);
    RunSeconds(0.6f);
    Screenshot("gun_kill");
    EXPECT_FALSE(monster->isAlive);
    EXPECT_TRUE(gun.TargetedCharacters().contains(monster));

    // Turned away, it meets nothing: the attack frame sends a dart its range ahead, which shrinks away.
    gunner->Object().SetEuler({0, 180, 0});
    RunFrames(1);
    gun.Draw();
    // Infinity stands for a look that met nothing. OnAttackFrame then has no hit to deal and sends
    // the dart out to the end of the range.
    EXPECT_EQ(gun.hitPoint, Vec3(kInfinity));
    const Ref<SceneObject> arrow = dynamic_cast<BowWeaponUser&>(*gunner->skinChanger->weapon).arrow;
    // The attack frame is called directly, so the pool can be counted just before it. One dart
    // more at the end means that the missed one has been given back.
    const int resting = SimplePool::GetStackCount(arrow);
    gun.OnAttackFrame();
    RunSeconds(0.1f);
    Screenshot("gun_miss");
    RunSeconds(0.4f);
    ASSERT_EQ(SimplePool::GetStackCount(arrow), resting + 1);
    // The dart shrinks on its way out, and the pool hands the same object out again later. A size
    // that was not restored would make the next dart invisible.
    const Ref<SceneObject> again = SimplePool::Spawn(arrow, false);
    EXPECT_EQ(again->GetLocalScale(), Vec3(1)) << "the pool got the dart back at no size";
    SimplePool::Despawn(again);
}

TEST_F(Armoury, ABotsGunBreaksAPropOnTheDefaultLayerAndPutsAFrightToRest) {
    StartPlaying();
    OpenArena(*this);
    int broken = 0;
    EventBroker::GetInstance()->OnDestroyBreakable.Add(&Me(), [&broken] { ++broken; });
    const Ref<SceneObject> pot = ObjectAt("Arena/Pot"), picture = ObjectAt("Arena/Picture");
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {-8, 0, 0});
    RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
    // Aims a little to the left of the pot, because the gun is held to the side of the body and it
    // is the muzzle's line that has to meet the pot.
    gunner->Object().LookAt(pot->GetPosition() + Vec3(-1.1f, 0, 0));
    Watch(*this, {-14, 0, 2}, {-8, 1, 12});
    RunFrames(2);
    Wield(*this, gunner, 0.1f);
    RunSeconds(0.4f);
    Screenshot("gun_prop");
    EXPECT_FALSE(pot) << "the pot is still there";
    EXPECT_EQ(broken, 1);

    // The picture is left in place; what it does to people is over.
    gunner->SetPosition(kArena + Vec3(-1.1f, 0, 12));
    gunner->Object().SetEuler({0, 0, 0});
    RunFrames(2);
    Wield(*this, gunner, 0.1f);
    EXPECT_EQ(gun.Jumpscares.size(), 1u);
    RunSeconds(0.5f);
    EXPECT_EQ(CountLogged("Add jumpscares"), 1);
    // One line for the adding and one for the end: the fright must be listed once and put to rest
    // once, even though the weapon looks again in several frames. The object itself has to
    // survive, unlike the pot.
    EXPECT_EQ(CountLogged("Kill jumpscare"), 1);
    EXPECT_TRUE(picture);
}

TEST_F(Armoury, ThePlayersGunEmptiesOnTheHudAndRefillsASecondLaterOrOnTheReloadButton) {
    // A seeker has hands to shoot with.
    StartPlaying(kFirstSeekerRound);
    OpenArena(*this);
    Me().SetPosition(kArena);
    Me().Object().SetEuler({0, 0, 0});
    // Kept as text before the role changes, since the message expected below names the role the
    // player had when the gun refused it.
    const std::string role = ToString(Me().role);
    try {
        RaycastWeapon wrong(&Me());
        ADD_FAILURE() << "a gun took a role that has none";
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), role + " should have a GunData. Wrong data is applied?");
    }

    RaycastWeapon& gun = HandGunToPlayer(Role::Pistol);
    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, {0, 0, 9}, 180);
    // Two shots are enough to see both cases: the first leaves one bullet and kicks the view, and
    // the second empties the magazine and must not.
    gun.CurrentBulletCount = 2;
    // A shot kicks the view, except the one that empties the magazine.
    const Ref<Camera> lens = Game().mainCamera->camera;
    ASSERT_TRUE(RunUntil([&] { return gun.CurrentBulletCount == 1; }, 3));
    RunSeconds(0.05f);
    EXPECT_LT(lens->fieldOfView, CameraController::kNormalView);
    // Waiting for the second shot also gives the first kick time to ease off. A view still
    // narrowed by it would spoil the exact comparison below.
    ASSERT_TRUE(RunUntil([&] { return gun.CurrentBulletCount == 0; }, 3));
    float narrowest = kInfinity;
    // The kick lasts a few frames, so the narrowest view over six of them is kept. Reading it once
    // could miss the kick altogether.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        narrowest = std::min(narrowest, lens->fieldOfView);
    }
    EXPECT_EQ(narrowest, CameraController::kNormalView) << "the emptying shot kicked the view";
    Screenshot("gun_player_empty");
    EXPECT_TRUE(player.Sees("0 / 10"));
    EXPECT_GT(Lost(monster), 0);
    // Nothing more to shoot at, so the refill stays whole.
    monster->SetPosition(kArena + Vec3(20, 0, -20));
    ObjectAt("Arena/Picture")->SetActive(false);
    // Together with the next wait this brackets the refill: still empty at about 0.9 s, full again
    // by about 1.3 s.
    RunSeconds(0.8f);
    EXPECT_EQ(gun.CurrentBulletCount, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(gun.CurrentBulletCount, 10);
    EXPECT_TRUE(player.Sees("10 / 10"));

    // The button reloads whatever is left, after a second.
    gun.CurrentBulletCount = 3;
    player.Tap("Reload");
    // The button does not fill the magazine at once: the 3 bullets must still be there after 0.5
    // s, and 10 after 1.2 s.
    RunSeconds(0.5f);
    EXPECT_EQ(gun.CurrentBulletCount, 3);
    RunSeconds(0.7f);
    EXPECT_EQ(gun.CurrentBulletCount, 10);

    // The booster gives a full magazine, two fifths larger. It costs no turn, so its `Apply` has nothing to do.
    gun.CurrentBulletCount = 1;
    PlayerController::Instance->BuffMagazineButton->Find<BuffMagazineButton>()->Apply();
    // A direct Apply leaves both numbers as they were. The tap is what raises the magazine from 10
    // to 10 * 1.4 = 14 and fills it, and after that the button can no longer be touched.
    EXPECT_EQ(gun.MaxBulletCount, 10);
    EXPECT_EQ(gun.CurrentBulletCount, 1);
    EXPECT_TRUE(player.CanTouch("Magazine"));
    player.Tap("Magazine");
    RunFrames(2);
    EXPECT_EQ(gun.MaxBulletCount, 14);
    EXPECT_EQ(gun.CurrentBulletCount, 14);
    EXPECT_TRUE(player.Sees("14 / 14"));
    EXPECT_FALSE(player.CanTouch("Magazine"));
}

TEST_F(Armoury, AGunsDamageFollowsTheLevelTheVictimAndTheArmourButNeverHeals) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {0, 0, 0});
    RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
    const float full = gun.GetGunData().damage;
    DataLevel& record = *Game().dataLevel;
    // The pairs stand at the edges of the steps: levels 2 and 6 share 0.4 and level 7 moves on to
    // 0.6, just as 21 gives the full damage and 22 gives 1.2. A step that is off by one level
    // would fail here.
    const std::pair<int, float> shares[] = {{1, 0.2f}, {2, 0.4f},  {6, 0.4f}, {7, 0.6f},
                                            {21, 1},   {22, 1.2f}, {31, 1.4f}};
    for (const auto& [level, share] : shares) {
        record.displayLevel = level;
        // The damage is worked out when the gun is renewed and then kept, so a change to the
        // level, the player's role or the multiple needs this call before it can be read.
        gun.Renew();
        EXPECT_FLOAT_EQ(gun.GetGunDamage(), share * full) << "at level " << level;
    }
    Level().playerRole = Role::Pistol;
    record.displayLevel = 1;
    gun.Renew();
    EXPECT_FLOAT_EQ(gun.GetGunDamage(), full) << "a gunners' level takes no share";
    gunner->characterWeaponManager->damageMultiple = 2;
    gun.Renew();
    EXPECT_FLOAT_EQ(gun.GetGunDamage(), 2 * full);
    // The multiple is still 2 at this point, so this must bring back the damage from before the
    // doubling and not work it out anew.
    gun.SetOriginalDamageBareme();
    EXPECT_FLOAT_EQ(gun.GetGunDamage(), full);
    gunner->characterWeaponManager->damageMultiple = 1;

    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, {4, 0, 10});
    const Ref<Character> person = Enlist("sister", Role::Human, {-4, 0, 10});
    const float accuracy = gun.GetGunData().accuracy;
    // The damage is drawn at random, so one reading says little. Forty draws make it likely that a
    // spread which is too wide shows up.
    for (int draw = 0; draw < 40; ++draw) {
        const float onMonster = gun.GetDamage(*monster), onPerson = gun.GetDamage(*person), onMe = gun.GetDamage(Me());
        EXPECT_TRUE(onMonster >= 0.75f * full && onMonster <= 1.25f * full) << onMonster;
        EXPECT_TRUE(onPerson >= 0.75f * full * accuracy * 0.5f && onPerson <= 1.25f * full * accuracy * 0.5f);
        // The player takes 0.25 * 0.18 = 0.045 of the damage, so a hit lies between about 0.034
        // and 0.056 of the full value. Another person takes half, scaled by the gun's accuracy,
        // and a monster the full amount.
        EXPECT_TRUE(onMe >= 0.75f * full * 0.25f * 0.18f && onMe <= 1.25f * full * 0.25f * 0.18f) << onMe;
    }
    GameManager::stats->armor = 1000;
    EXPECT_EQ(gun.GetDamage(Me()), 0) << "armour made the hit heal";

    // The player's own gun adds its damage upgrade to each hit.
    GameManager::stats->damage = 10;
    const RaycastWeapon& mine = HandGunToPlayer(Role::Pistol);
    // The bonus of 0.6 is added after the spread and is not scaled by it, so both bounds move up
    // by the same amount.
    const float base = mine.GetGunDamage(), bonus = 0.06f * 10;
    for (int draw = 0; draw < 40; ++draw) {
        const float onMonster = mine.GetDamage(*monster);
        EXPECT_TRUE(onMonster >= 0.75f * base + bonus && onMonster <= 1.25f * base + bonus) << onMonster;
    }
}

TEST_F(Armoury, TheBowShootsWhileTheScreenIsHeldAndHurtsOnlyMonstersInItsStrip) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> archer = Enlist("police", Role::Bow, {0, 0, 0});
    RectangleFOVWeapon& bow = Arm<RectangleFOVWeapon>(archer);
    EXPECT_EQ(bow.Size(), Vec2(2, 18));
    // The strip grows with its holder in both directions: from 2 by 18 to 4 by 36 at twice the
    // size. The ratio is put back below, before the shooting starts.
    archer->scaleRatio = 2;
    EXPECT_EQ(bow.Size(), Vec2(4, 36));
    archer->scaleRatio = 1;

    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, {0, 0, 9}, 180);
    // Only 0.6 off the middle line of a strip two units wide, and nearer than the monster, so the
    // person is well in the way and has to be spared for its side alone.
    const Ref<Character> person = Enlist("sister", Role::Human, {0.6f, 0, 4}, 180);
    Watch(*this, {-5, 0, -4}, {0, 1, 8});
    RunFrames(2);
    Wield(*this, archer, 1);
    EXPECT_FALSE(archer->isAttacking) << "it shot with nobody touching the screen";
    const auto finger = player.PressAt({640, 300});
    // The finger is down for just this tenth of a second, which leaves time to start one shot. The
    // loss is then compared with a single kDamage, without a spread.
    Wield(*this, archer, 0.1f);
    player.Lift(finger);
    RunSeconds(0.3f);
    Screenshot("bow_hit");
    RunSeconds(0.5f);
    EXPECT_EQ(Lost(monster), RectangleFOVWeapon::kDamage);
    EXPECT_EQ(Lost(person), 0);

    // With nothing in reach a touch still looses a dart, straight ahead.
    monster->SetPosition(kArena + Vec3(20, 0, -20));
    const Ref<SceneObject> arrow = dynamic_cast<BowWeaponUser&>(*archer->skinChanger->weapon).arrow;
    // The dart in the monster comes back three seconds after it struck.
    RunSeconds(3);
    // At least one dart has to rest in the pool, or the next shot could create a new one and the
    // drop in the count that shows a dart in flight would not be seen.
    ASSERT_GE(SimplePool::GetStackCount(arrow), 1);
    const int resting = SimplePool::GetStackCount(arrow);
    const auto again = player.PressAt({640, 300});
    Wield(*this, archer, 0.1f);
    player.Lift(again);
    // The count is watched because the dart leaves no other trace when it hits nothing. It falls
    // by one as the dart flies and comes back to the same number when it has been returned.
    ASSERT_TRUE(RunUntil([&] { return SimplePool::GetStackCount(arrow) < resting; }, 1)) << "no dart flew";
    RunSeconds(0.6f);
    EXPECT_EQ(SimplePool::GetStackCount(arrow), resting);
    EXPECT_EQ(Lost(monster), RectangleFOVWeapon::kDamage);

    // A prop it breaks may drop the level's key beside it, once in the level.
    const size_t before = Level().collectibles.size();
    const auto breakOne = [&] {
        const Ref<SceneObject> prop = SceneObject::Create("Crate", ObjectAt("Arena"));
        prop->tag = "Breakable";
        prop->SetPosition(kArena + Vec3(0, 1, 6));
        // Entered by hand, as if the look had found it, so that breaking does not depend on aim or
        // on the timing of a shot. The reference turns false once the prop is destroyed.
        bow.AddBreakableObject(prop, prop->GetPosition());
        bow.DestroyBreakableObjects();
        RunSeconds(0.2f);
        EXPECT_FALSE(prop) << "the prop was not broken";
    };
    // The drop is a matter of chance, so props are broken until the key appears, up to forty
    // times. The loop ends at the first key, and five more props then show that no second one
    // follows.
    for (int tries = 0; tries < 40 && Level().collectibles.size() == before; ++tries) breakOne();
    ASSERT_EQ(Level().collectibles.size(), before + 1) << "no prop ever dropped the key";
    EXPECT_LT(distance(Level().collectibles.back()->GetPosition(), kArena + Vec3(0, 1, 6)), 5.0f);
    for (int more = 0; more < 5; ++more) breakOne();
    EXPECT_EQ(Level().collectibles.size(), before + 1) << "a second key dropped";
}

TEST_F(Armoury, AThrownLumpArcsOntoAPersonAndItsBlastSparesTheThrowersSide) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> thrower = Enlist("grandpa", Role::Evil, {0, 0, 0});
    ThrowWeapon& lobber = Arm<ThrowWeapon>(thrower);
    const Ref<Character> person = Enlist("sister", Role::Human, {0, 0, 10}, 180);
    // About 2.7 units from the person, at (2.5, 11) against (0, 10), so near the burst that its
    // side and not the distance has to spare it.
    const Ref<Character> monster = Enlist("grandma", Role::NextBot, {2.5f, 0, 11}, 180);
    Watch(*this, {-6, 0, -3}, {0, 1, 8});
    RunFrames(2);
    Wield(*this, thrower, 0.1f);
    ASSERT_TRUE(thrower->isAttacking);
    RunSeconds(0.5f);
    Screenshot("throw_flying");
    ASSERT_TRUE(RunUntil([&] { return Lost(person) > 0; }, 2)) << "the lump never burst on the person";
    const float damage = lobber.GetData().damage;
    // The damage varies by a fifth either way: a value of 10 would give between 8 and 12.
    EXPECT_GE(Lost(person), 0.8f * damage);
    EXPECT_LE(Lost(person), 1.2f * damage);
    EXPECT_EQ(Lost(monster), 0);
    RunSeconds(0.05f);
    Screenshot("throw_burst");

    // Halfway through its flight a lump is two units over the straight line.
    const Ref<SceneObject> lump = SceneObject::Create("Lump");
    lump->SetPosition(kArena + Vec3(0, 1, 20));
    const Ref<BulletCollisionHandler> carrier = lump->Add<BulletCollisionHandler>();
    // The flight is run on its own, carried by a handler on an empty object, with no thrower and
    // nobody in the way. Start and end are both at height 1, so the height in between is due to
    // the arc alone.
    carrier->Run(ThrowWeapon::ThrowedTweenCoroutine(lump, kArena + Vec3(10, 1, 20), ThrowWeapon::kFlightSeconds));
    RunSeconds(0.375f);
    EXPECT_NEAR(lump->GetPosition().y, 1 + ThrowWeapon::kArcHeight, 0.1f);
    RunSeconds(1);
    const Vec3 landed = lump->GetPosition();
    // The end is allowed a small error, but the position a second later must be exactly the same,
    // so a lump that drifts or sinks after its arc would be noticed.
    EXPECT_LT(distance(landed, kArena + Vec3(10, 1, 20)), 0.3f);
    RunSeconds(1);
    EXPECT_EQ(lump->GetPosition(), landed) << "it did not stay where its arc ended";
}

TEST_F(Armoury, ASpitFliesAlongTheAimOnlyForAnEnemyAndBurstsOnIt) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> spitter = Enlist("grandpa", Role::Evil, {0, 0, 0});
    ZombieRangeWeapon& spit = Arm<ZombieRangeWeapon>(spitter);
    const Ref<Character> ally = Enlist("grandma", Role::NextBot, {0, 0, 6}, 180);
    Watch(*this, {-6, 0, -3}, {0, 1, 8});
    RunFrames(2);
    // A full second with the ally 6 units ahead, in the line of aim. A weapon that reacts to
    // anyone in front of it would start its attack in that time.
    Wield(*this, spitter, 1);
    EXPECT_FALSE(spitter->isAttacking) << "an ally set it off";

    // Moved aside before the enemy comes in, so that the spit cannot burst on the ally on its way
    // to the person at 14 units.
    ally->SetPosition(kArena + Vec3(-15, 0, 0));
    const Ref<Character> person = Enlist("sister", Role::Human, {0, 0, 14}, 180);
    RunFrames(2);
    Wield(*this, spitter, 0.1f);
    ASSERT_TRUE(spitter->isAttacking);
    RunSeconds(0.3f);
    Screenshot("spit_flying");
    ASSERT_TRUE(RunUntil([&] { return Lost(person) > 0; }, 2)) << "the spit never burst on the person";
    EXPECT_GE(Lost(person), 0.8f * spit.GetData().damage);
    EXPECT_LE(Lost(person), 1.2f * spit.GetData().damage);
    EXPECT_EQ(Lost(ally), 0);
}

TEST_F(Armoury, ABlastHurtsEachEnemyOnceKeepsItsStrengthAfterThePlayerAndBreaksOnlyFairProps) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> shooter = Enlist("grandpa", Role::Evil, {0, 0, -20});
    Me().SetRole(Role::Human);
    Watch(*this, {-10, 0, 4}, {-11, 1, 12});
    const Ref<Character> person = Enlist("sister", Role::Human, {-12, 0, 9});
    const Ref<SceneObject> shot = Assets::LoadTemplate("weapons/goo")->FindChild("Muzzle/Shot");
    // Sets off a blast without a weapon: a copy of the template's shot is put where it should
    // burst, and its damage and the one to blame are filled in by hand. The result then depends on
    // the place alone, not on aim or flight.
    const auto launch = [&](Vec3 at, const Ref<SceneObject>& emitter) {
        const Ref<SceneObject> copy = Spawn(shot, {.position = kArena + at});
        copy->SetActive(true);
        const Ref<BulletCollisionHandler> handler = copy->Find<BulletCollisionHandler>();
        handler->Damage = 10;
        handler->emitter = emitter;
        return handler;
    };
    const Ref<SceneObject> pot = ObjectAt("Arena/Pot"), gnome = ObjectAt("Arena/Gnome");
    RunFrames(2);
    const float myHealth = Me().GetHealth()->currentHealth;

    const Ref<BulletCollisionHandler> blast = launch({-10.5f, 1, 9}, shooter->Object());
    blast->Explode();
    // A shot may meet more than one thing in a frame, so a second call must do nothing. The person
    // has to lose 10 and not 20.
    blast->Explode();
    RunFrames(1);
    Screenshot("blast");
    // The player takes 10 * 0.25 * 0.33 = 0.825. The person beside it must still lose the full 10,
    // so the cut may not be written back into the damage that the others are dealt.
    EXPECT_NEAR(myHealth - Me().GetHealth()->currentHealth, 10 * 0.25f * 0.33f, 0.001f);
    EXPECT_EQ(Lost(person), 10) << "the player's share was taken from everyone after";
    EXPECT_TRUE(pot) << "a bot's blast broke a prop that only the player may";
    // The gnome breaks in the same blast that leaves the pot whole, which shows that the blast did
    // reach props and that the pot was passed over on purpose.
    EXPECT_FALSE(gnome);

    // With the shooter gone there is nobody to blame, and nobody is hurt.
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    const Ref<BulletCollisionHandler> orphan = launch({-12, 1, 9}, gone);
    // Destroyed after it was set as the emitter, so the handler is left with a reference to
    // something that no longer exists when it explodes. The loss of 10 from the first blast must
    // stay as it is.
    gone->DestroyNow();
    orphan->Explode();
    RunFrames(1);
    EXPECT_EQ(Lost(person), 10);
}

TEST_F(Armoury, ABlastReachesEightAtMostAndTheSamePlayerOnlyOnceASecond) {
    StartPlaying();
    RunSeconds(5.5f);
    OpenArena(*this);
    std::vector<int> vibrations;
    platform->GetDevice().onVibrated.Add(Game(), [&](int milliseconds) { vibrations.push_back(milliseconds); });
    const Ref<Character> shooter = Enlist("grandpa", Role::Evil, {0, 0, -20});
    Me().SetRole(Role::Human);
    Watch(*this, {-20, 0, 10}, {-20, 1, 20});
    std::vector<Ref<Character>> crowd;
    for (int i = 0; i < 9; ++i) {
        // Nine people at steps of 40 degrees close the circle, 3 units from its middle. They are
        // equally far from the blast, so the ninth is left out by the limit and not by the
        // distance.
        const float turn = glm::radians(40.0f * static_cast<float>(i));
        crowd.push_back(
            Enlist("sister", Role::Human, Vec3(10, 0, 10) + 3.0f * Vec3(std::cos(turn), 0, std::sin(turn))));
    }
    const Ref<SceneObject> shot = Assets::LoadTemplate("weapons/goo")->FindChild("Muzzle/Shot");
    const auto burst = [&](Vec3 at) {
        const Ref<SceneObject> copy = Spawn(shot, {.position = kArena + at});
        copy->SetActive(true);
        const Ref<BulletCollisionHandler> handler = copy->Find<BulletCollisionHandler>();
        handler->Damage = 10;
        handler->emitter = shooter->Object();
        handler->Explode();
    };
    RunFrames(2);
    burst({10, 1, 10});
    RunFrames(1);
    EXPECT_EQ(std::ranges::count_if(crowd, [](const Ref<Character>& one) { return Lost(one) > 0; }), 8);

    const Ref<Health> mine = Me().GetHealth();
    const float before = mine->currentHealth;
    const float share = 10 * 0.25f * 0.33f;
    burst({-20, 1, 12});
    // Half a second is within the time for which a human player is spared after a hit, so the next
    // blast must cost it no health.
    RunSeconds(0.5f);
    burst({-20, 1, 12});
    RunFrames(1);
    EXPECT_NEAR(before - mine->currentHealth, share, 0.001f) << "a second blast within a second hurt the player";
    // Each blast shakes the player by its share, and the one that hurts shakes it once more.
    const int shake = static_cast<int>(50 + 70 * std::min(share / mine->maxHealth, 1.0f));
    // The first blast gives the pair of shake and 80, and the second, which the player is spared,
    // gives the shake alone. The order matters, as the whole list is compared.
    EXPECT_EQ(vibrations, (std::vector<int>{shake, 80, shake}));
}

TEST_F(Armoury, AGunnerAndASpitterAttackByTheirOwnGraphsAndAGunnerWithoutAGunMovesOn) {
    StartPlaying();
    OpenArena(*this);
    // The last argument keeps the behaviour machine, so this bot decides for itself when to
    // attack. The targets are enlisted without one and stand still.
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {-8, 0, 0}, 0, false);
    Arm<RaycastWeapon>(gunner);
    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, {-8, 0, 8}, 180);
    const Ref<Character> spitter = Enlist("grandma", Role::Evil, {8, 0, 0}, 0, false);
    Arm<ZombieRangeWeapon>(spitter);
    const Ref<Character> person = Enlist("sister", Role::Human, {8, 0, 9}, 180);
    // Not given a weapon by Arm, though its role is a gunner's and its bait is 6 units ahead. Its
    // graph may enter the attack but has to leave it again at once.
    const Ref<Character> unarmed = Enlist("daddy", Role::Pistol, {0, 0, -8}, 0, false);
    const Ref<Character> bait = Enlist("grandpa", Role::NextBot, {0, 0, -2}, 180);
    Watch(*this, {0, 0, -16}, {0, 1, 4});
    RunFrames(2);

    // The pointer only carries the type to look for: it is null and is not followed. The machine
    // is checked first, because characters that are enlisted as still have none.
    const auto isIn = [](const Ref<Character>& bot, auto* kind) {
        return bot->characterFSM &&
               bot->characterFSM->activeBehaviour.template As<std::remove_pointer_t<decltype(kind)>>();
    };
    int longestUnarmedAttack = 0, unarmedAttack = 0;
    bool gunnerStood = false, spitterStood = false;
    const bool done = RunUntil(
        [&] {
            gunnerStood = gunnerStood || isIn(gunner, (GunAttackBehaviour*)nullptr);
            spitterStood = spitterStood || isIn(spitter, (ZombieRangeAttackBehaviour*)nullptr);
            // Counts checks in a row and goes back to 0 when the bot is in another behaviour.
            // Entering the attack several times is allowed, while staying in it for two checks
            // running is not.
            unarmedAttack = isIn(unarmed, (GunAttackBehaviour*)nullptr) ? unarmedAttack + 1 : 0;
            longestUnarmedAttack = std::max(longestUnarmedAttack, unarmedAttack);
            return Lost(monster) > 0 && Lost(person) > 0;
        },
        12);
    // Taken before the assertion, which would leave the test, so there is a picture of the scene
    // when one of the bots has failed to attack as well.
    Screenshot("graphs_attacking");
    ASSERT_TRUE(done) << "gunner hurt " << Lost(monster) << ", spitter " << Lost(person);
    EXPECT_TRUE(gunnerStood);
    EXPECT_TRUE(spitterStood);
    EXPECT_LE(longestUnarmedAttack, 1) << "a gunner with nothing to shoot with stood to shoot";
}

TEST_F(Armoury, ADetectorKeepsOneFreshTriggerOfTheKindAskedFor) {
    StartPlaying();
    OpenArena(*this);
    const Ref<SceneObject> arena = ObjectAt("Arena");
    const Ref<FireDetector> fires = FireDetector::Create<SphereCollider>(arena);
    const Ref<FovTargetDetector> props = FovTargetDetector::Create<SphereCollider>(arena);
    EXPECT_EQ(fires->Object().name, "FireDetector");
    EXPECT_EQ(props->Object().name, SceneObject::kDefaultName);
    EXPECT_EQ(fires->Object().GetParent(), arena);
    EXPECT_EQ(fires->GetPosition(), arena->GetPosition());
    EXPECT_EQ(props->Object().GetLayer(), 12);
    EXPECT_TRUE(props->Rigidbody()->IsKinematic());
    // Kept so that it can be told from the trigger made by the second Init. The frame after that
    // call gives the old collider time to go before the list and the object are counted.
    const Ref<Collider> first = props->Colliders().at(0);
    props->Init<SphereCollider>();
    RunFrames(1);
    ASSERT_EQ(props->Colliders().size(), 1u);
    EXPECT_NE(props->Colliders()[0], first);
    EXPECT_TRUE(props->Colliders()[0]->IsTrigger());
    // Looks on the object itself and not in the detector's list, since an old collider that was
    // dropped from the list could still be attached and go on reporting.
    EXPECT_EQ(props->Object().FindAll<Collider>().size(), 1u);
    FovTargetDetector::Remove(props);
    RunFrames(1);
    EXPECT_FALSE(props);

    // The list follows the trigger: a fire that comes in is listed, and one that goes is no longer being put out.
    const Ref<Fire> fire =
        Spawn(Assets::LoadTemplate("world/fire_pit"), {.parent = arena, .position = fires->GetPosition()})
            ->Find<Fire>();
    RunFrames(2);
    ASSERT_EQ(fires->GetFire().size(), 1u);
    EXPECT_EQ(fires->GetFire()[0], fire);
    // Marked while it is inside, so that leaving has something to undo. A fire that is moved 20
    // units off must drop out of the list and lose the mark as well.
    fire->SetBeingExtinguished(true);
    ASSERT_TRUE(fire->IsBeingExtinguished());
    fire->Object().SetPosition(fires->GetPosition() + Vec3(0, 0, 20));
    RunFrames(2);
    EXPECT_TRUE(fires->GetFire().empty());
    EXPECT_FALSE(fire->IsBeingExtinguished());
}

}  // namespace
}  // namespace fennick
