/*
 * Plays a round as a hider and checks how characters die, come back, get stunned, attack, change
 * role and change their looks. SetUp starts the round and picks an adult and a dog, and the tests
 * act on those two or on the player. The adult is barred from killing, so a death happens only
 * where a test causes it. The last test checks capture records directly and needs no round.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/capture_needs.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/data/roles/armed_role_data.h"
#include "game/data/roles/role.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

/// A hider's round in which the adult harms nobody.
class CharacterLife : public ChaseTest {
public:
    // The round has to be started first, since it supplies the opponents and the level's
    // characters. A test that needs the adult's attack turns killing on for just those lines.
    void SetUp() override {
        StartPlaying();
        adult = GetOpponents().at(0);
        dog = Level().characters.at(1);
        adult->SetCanKill(false);
    }

    static std::string StateOf(const Ref<Character>& character) {
        return character->GetCharacterAnimator()->GetState().GetName();
    }

    Ref<Character> adult;
    Ref<Character> dog;
};

TEST_F(CharacterLife, ALethalHitKillsOnceAndOnlyTheMortal) {
    std::vector<std::string> events;
    // The two events take their arguments in opposite order. They also differ in timing: the
    // victim still counts as alive in OnKill and no longer does in OnDie.
    Character::OnKill.Add(adult, [&](const Ref<Character>& killer, const Ref<Character>& victim) {
        events.emplace_back(killer == adult && victim->isAlive ? "kill" : "wrong kill");
    });
    Character::OnDie.Add(adult, [&](const Ref<Character>& victim, const Ref<Character>& killer) {
        events.emplace_back(killer == adult && !victim->isAlive ? "die" : "wrong death");
    });

    EXPECT_FALSE(adult->Kill(adult));
    dog->GetImmortal(5);
    // The later call replaces the earlier one even though it is shorter: the dog can die again
    // after 1.1 seconds, not after 5.
    dog->GetImmortal(1);
    EXPECT_EQ(dog->CanDieRate(), 0);
    EXPECT_FALSE(adult->Kill(dog));
    RunSeconds(1.1f);
    EXPECT_EQ(dog->CanDieRate(), 1);

    dog->GetHealth()->TakeDamage(1, adult->Object());
    RunFrames();
    EXPECT_TRUE(dog->Object().FindChild("HealthBar/Pivot")->IsActive());
    dog->GetHealth()->TakeDamage(1000, adult->Object());
    // The second lethal hit must add no events, although Health by itself raises OnDie again for a
    // hit at zero.
    dog->GetHealth()->TakeDamage(1000, adult->Object());
    EXPECT_THAT(events, testing::ElementsAre("kill", "die"));
    EXPECT_FALSE(dog->selfCollider->IsEnabled());

    dog->Renew(true);
    EXPECT_TRUE(dog->isAlive && dog->CanMove() && dog->CanDie() && dog->selfCollider->IsEnabled());
}

TEST_F(CharacterLife, ThePlayerRegeneratesATenthASecondAfterAPause) {
    Health& health = *Me().GetHealth();
    EXPECT_EQ(health.currentHealth, 30);
    health.TakeDamage(20, nullptr);
    RunSeconds(4);
    // The hit leaves 30 - 20 = 10. About 2 seconds pass without healing, then 2 seconds at a tenth
    // of 30 each add 6, which makes 16.
    EXPECT_NEAR(health.currentHealth, 16, 0.2f);
}

TEST_F(CharacterLife, ASleeperIsWholeAgainAsSoonAsItIsRevivedOrRenewed) {
    for (const Ref<Character>& sleeper : {Level().player, dog}) {
        sleeper->Freeze();
        sleeper->SoftDie(adult);
        RunFrames(2);
        EXPECT_FALSE(sleeper->IsEnabled());
        // The player comes back through Revive and the dog through Renew. No frame runs before the
        // next check, so both calls must undo the freeze and the death by themselves.
        sleeper->IsPlayer() ? sleeper->Revive() : sleeper->Renew(true);
        EXPECT_TRUE(sleeper->IsRunning() && sleeper->isAlive && sleeper->CanMove() && !sleeper->isFreeze);
    }
    Me().GetImmortal(5);
    RunSeconds(4.9f);
    // The protection granted after the revival must last its full 5 seconds, and meanwhile no late
    // death animation may catch up with the dog.
    EXPECT_FALSE(Me().CanDie());
    EXPECT_NE(StateOf(dog), "Die");
}

TEST_F(CharacterLife, ASecondStunDoesNotSlowForGood) {
    const float speed = dog->roleSpeed;
    dog->GetStunt();
    EXPECT_EQ(dog->roleSpeed, speed / 2);
    RunSeconds(0.2f);
    // The second stun arrives while the first still halves the speed. If it took the halved value
    // for the normal one, the dog would end up at speed / 2 for good.
    dog->GetStunt();
    RunSeconds(0.5f);
    EXPECT_EQ(dog->roleSpeed, speed);
    EXPECT_EQ(dog->GetCharacterAnimator()->speed, 1);
    EXPECT_EQ(dog->skinChanger->bodyRenderers[0]->GetFloat(SurfaceFloat::Flash), 0);
}

TEST_F(CharacterLife, AnAttackWaitsForItsCoolDownAndNeedsAWeaponModel) {
    adult->Freeze();
    adult->SetCanKill(true);
    EXPECT_FALSE(adult->CanNotAttack());
    adult->Attack();
    // Killing stays off during the wait, so the adult's own behaviour cannot attack and restart
    // the cool-down. It is switched on only around each question, 0.1 seconds before and after the
    // interval ends.
    adult->SetCanKill(false);
    RunSeconds(adult->dataRole->GetCoolDownInterval() - 0.1f);
    adult->SetCanKill(true);
    EXPECT_TRUE(adult->CanNotAttack());
    adult->SetCanKill(false);
    RunSeconds(0.2f);
    adult->SetCanKill(true);
    EXPECT_FALSE(adult->CanNotAttack());

    // Choosing the weapon for Role::Human leaves the adult without a model, which alone must stop
    // it from attacking after the cool-down is over.
    adult->skinChanger->ChangeWeapon(adult->skinChanger->weapon, Role::Human);
    EXPECT_TRUE(adult->CanNotAttack());
}

TEST_F(CharacterLife, OneToldToAttackInTheFrameItIsSetUpSwingsThrough) {
    const auto police = Spawn(Assets::LoadTemplate("characters/police"))->Find<Character>();
    Level().SetUpCharacter(police, adult->GetPosition() + Vec3(3, 0, 0));
    Level().SetRoleForCharacter(police, Role::Police);
    // Without its behaviour machine nothing but the test gives this character orders, so the state
    // read below comes from Attack alone.
    police->characterFSM.reset();
    police->Attack();
    RunFrames(3);
    EXPECT_EQ(StateOf(police), "Attack");

    // One that is brought back still gets up.
    police->SoftDie(nullptr);
    RunSeconds(0.5f);
    // An assertion that guards the next step: if the character were idle already, finding it idle
    // after Renew would prove nothing.
    ASSERT_NE(StateOf(police), "Idle");
    police->Renew(false);
    RunFrames(3);
    EXPECT_EQ(StateOf(police), "Idle");
}

TEST_F(CharacterLife, OnlyANewRoleBringsANewBehaviourMachine) {
    const auto machine = Me().characterFSM;
    Me().SetRole(Me().role);
    EXPECT_EQ(Me().characterFSM, machine);

    Me().characterWeaponManager->weaponInventory = {Role::Daddy, Role::Pig};
    // The inventory has two entries, so the third switch wraps round to the first. The pig's role
    // leaves the weapon manager empty, the adult's fills it.
    for (const Role expected : {Role::Daddy, Role::Pig, Role::Daddy}) {
        Me().characterWeaponManager->SwitchWeapon();
        EXPECT_EQ(Me().role, expected);
        EXPECT_EQ(Me().characterWeaponManager->IsNull(), expected == Role::Pig);
    }
    EXPECT_NE(Me().characterFSM, machine);
}

TEST_F(CharacterLife, ASkinColoursBodyAndPawsAndTheFirstBringsBackTheirOwn) {
    const auto furOf = [](const std::string& path) {
        // The fur is not in the same slot on each renderer, so slot 1 is taken where slot 0 has
        // another name.
        const MeshRenderer& renderer = *Me().Object().FindChild(path)->Find<MeshRenderer>();
        return renderer.GetSurface(renderer.GetSlotName(0) == "Fur" ? 0 : 1).color.ToVec4();
    };
    const Vec4 own = furOf("**/Body");
    Me().skinChanger->ChangeSkin(2);
    EXPECT_NE(furOf("**/Body"), own);
    EXPECT_EQ(furOf("**/Left"), furOf("**/Body"));
    Me().skinChanger->ChangeSkin(0);
    // Skin 0 is no colour of its own: it restores what the paws had before, which is the same as
    // the body's original.
    EXPECT_EQ(furOf("**/Left"), own);
}

TEST_F(CharacterLife, ASkinPutsItsTextureOnTheBody) {
    const Ref<Texture> stars = Assets::Load<Texture>("icons/star");
    // The star is put into the entry for skin 1 by the test itself, so the body can be recognised
    // by that very texture.
    Game().dataTextureSkin->skinTextures.at(1).studentTexture = stars;
    const MeshRenderer& body = *dog->skinChanger->bodyRenderers[0];
    dog->skinChanger->ChangeSkin(1);
    EXPECT_TRUE(body.GetSurface(0).texture == stars.Get());
    dog->skinChanger->ChangeSkin(0);
    EXPECT_FALSE(body.GetSurface(0).texture == stars.Get());
}

TEST_F(CharacterLife, RevealingTheEnemiesLeavesAHiddenPlayerHidden) {
    Me().skinChanger->HideAllRenderers();
    adult->skinChanger->HideAllRenderers();
    EventBroker::GetInstance()->EmitShowEnemy();
    EXPECT_TRUE(adult->skinChanger->bodyRenderers[0]->Object().IsActive());
    // The event may only undo the hiding of opponents. The player was hidden in the same way and
    // must stay so.
    EXPECT_FALSE(Me().skinChanger->limbRenderers[0]->Object().IsActive());
}

TEST(CaptureNeeds, AnAdultsRecordIsAConeWithAWeaponModel) {
    EXPECT_NO_THROW(CheckCaptureRecord(Role::Dog, EmptyData()));
    // An adult needs a cone record, so the plain one is refused. A default ConeFOVData is refused
    // as well, because it carries no weapon model, while the dog gets by with the plain record.
    EXPECT_THROW(CheckCaptureRecord(Role::Daddy, EmptyData()), Error);
    EXPECT_THROW(CheckCaptureRecord(Role::Daddy, ConeFOVData()), Error);
}

}  // namespace
}  // namespace fennick
