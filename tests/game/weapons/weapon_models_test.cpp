/*
 * Strikes with weapon models in a loaded stage and checks where each strike effect lands, how big
 * it is and when it goes inactive. Characters get their tools through the skin changer, and the
 * strike is triggered by calling OnAttackFrame directly. Each strike leaves its effect in newFx,
 * which the checks then read.
 */
#include "engine/animation/animator.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/data/roles/role_data.h"
#include "game/weapons/models/weapon_user.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class WeaponModels : public GameTest {
public:
    WeaponModels() { LoadScene("test/stage"); }
};

TEST_F(WeaponModels, AToolLeavesItsEffectWhereItStruckAtItsOwnSize) {
    const std::pair<const char*, const char*> holders[] = {{"daddy", "butterfly_net"}, {"mommy", "frying_pan"},
                                                           {"grandpa", "newspaper"},   {"grandma", "broom"},
                                                           {"police", "slipper"},      {"sister", "feather_duster"}};
    std::vector<Ref<Character>> adults;
    for (const auto& [name, tool] : holders) {
        // The index is the number of adults placed so far, so x runs -9, -5.4, -1.8 up to 9 and
        // the row is centred on zero.
        const Placement place{.position = Vec3(3.6f * adults.size() - 9, 0, -4), .rotation = Euler(0, 140, 0)};
        const auto adult = Spawn(Assets::LoadTemplate(fmt::format("characters/{}", name)), place)->Find<Character>();
        const auto model = Assets::LoadTemplate(fmt::format("weapons/{}", tool))->Find<WeaponUser>();
        adult->skinChanger->ChangeWeapon(model, adult->role);
        adults.push_back(adult);
    }
    RunSeconds(0.3f);
    Screenshot("tools");
    for (const Ref<Character>& adult : adults) adult->GetCharacterAnimator()->SetTrigger("Attack");
    RunSeconds(0.3f);
    for (const Ref<Character>& adult : adults) adult->skinChanger->weapon->OnAttackFrame();
    RunSeconds(0.12f);
    Screenshot("tools_striking");

    WeaponUser& net = *adults[0]->skinChanger->weapon;
    // Kept so that the second strike can be shown to use another effect, not move this one.
    const Ref<SceneObject> first = net.newFx;
    net.Object().SetLocalScale(Vec3(2));
    net.OnAttackFrame();
    // Read before the holder is moved away, because the effect must stay at the point of the
    // strike and not follow the weapon.
    const Vec3 struck = net.fx->GetPosition();
    adults[0]->SetPosition({20, 0, 20});
    EXPECT_NE(net.newFx, first);
    EXPECT_LT(distance(net.newFx->GetPosition(), struck), 0.001f);
    EXPECT_NEAR(net.newFx->GetWorldScale().x, 2, 0.05f);
    RunSeconds(1);
    EXPECT_FALSE(net.newFx->IsActive()) << "the effect never went back to its pool";
}

TEST_F(WeaponModels, AHammersEffectStandsOnTheGroundIfThereIsAny) {
    LoadYaml(R"(
- name: Hammer
  at: [0, 9, 0]
  PresetPositioner: {}
  HammerWeaponUser: {presetPositioner: ., fx: Head}
  children: [{name: Head, active: false}]
)");
    // Head has no offset, so it shares the hammer's position. At height 9 over the stage the
    // effect must drop to 4, while at x 200 it must stay exactly at the hammer.
    WeaponUser& hammer = *At<WeaponUser>("Hammer");
    hammer.OnAttackFrame();
    EXPECT_NEAR(hammer.newFx->GetPosition().y, 4, 0.01f);
    hammer.Object().SetPosition({200, 9, 0});
    hammer.OnAttackFrame();
    EXPECT_EQ(hammer.newFx->GetPosition(), Vec3(200, 9, 0));
}

}  // namespace
}  // namespace fennick
