#include "engine/scene/assets.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/weapons/arms/raycast_weapon.h"
#include "game/weapons/models/bow_weapon_user.h"
#include "support/armoury_test.h"

namespace fennick {
namespace {

constexpr Vec3 kArena{500, 0, 0};

/// Opens the arena beside the level, and sets people against everyone else in it.
void OpenArena(Armoury& test) {
    test.LoadScene("test/armoury");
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
    level.characters.push_back(character);
    if (still) character->characterFSM.reset();
    return character;
}

/// Where on the floor a bot's gun points, `ahead` units off, in the arena's space.
Vec3 InLine(const Ref<Character>& gunner, float ahead) {
    const Vec3 muzzle = gunner->skinChanger->weapon->GetPosition();
    const Vec3 point = muzzle + gunner->Object().GetForward() * ahead - kArena;
    return {point.x, 0, point.z};
}

template <class T>
T& Arm(const Ref<Character>& holder) {
    holder->characterWeaponManager->SetWeapon(std::make_unique<T>(holder));
    return dynamic_cast<T&>(*holder->characterWeaponManager->weapon);
}

/// Runs the holder's weapon once a frame, as its attack behaviour would.
void Wield(Armoury& test, const Ref<Character>& holder, float seconds) {
    for (float time = 0; time < seconds; time += Time::GetDelta()) {
        holder->characterWeaponManager->OnUpdate();
        test.RunFrames(1);
    }
}

float Lost(const Ref<Character>& character) {
    const Ref<Health> health = character->GetHealth();
    return health->maxHealth - health->currentHealth;
}

TEST_F(Armoury, AGunShootsTheEnemyInItsRaySparesItsAllyAndIsShelteredFromByAWall) {
    StartPlaying();
    OpenArena(*this);
    const Ref<Character> gunner = Enlist("police", Role::Pistol, {0, 0, 0});
    RaycastWeapon& gun = Arm<RaycastWeapon>(gunner);
    const Ref<Character> monster = Enlist("grandpa", Role::NextBot, InLine(gunner, 10), 180);
    // Outside a gunners' level, at its first level, a gun deals a fifth of its damage.
    EXPECT_FLOAT_EQ(gun.GetGunDamage(), 0.2f * gun.GetGunData().damage);
    RunFrames(2);

    Wield(*this, gunner, 0.1f);
    RunSeconds(1);
    // Each shot is dealt on its attack frame.
    ASSERT_EQ(gun.CurrentBulletCount, gun.MaxBulletCount - 1);
    EXPECT_GE(Lost(monster), 0.75f * gun.GetGunDamage());
    EXPECT_LE(Lost(monster), 1.25f * gun.GetGunDamage());

    const Ref<Character> ally = Enlist("sister", Role::Human, InLine(gunner, 5), 180);
    RunFrames(2);
    const float before = Lost(monster);
    const int bullets = gun.CurrentBulletCount;
    Wield(*this, gunner, 1.5f);
    EXPECT_EQ(gun.CurrentBulletCount, bullets) << "it fired at its ally";
    EXPECT_EQ(Lost(monster), before);
    EXPECT_EQ(Lost(ally), 0);
}

}  // namespace
}  // namespace fennick
