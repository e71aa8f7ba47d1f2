/*
 * Checks the body that takes a dead character's place, chosen by the killer and fitted to the
 * victim. LoadPoses builds the templates, registers the default one and lines up player and bot,
 * so it has to follow StartInYard and come before a pose is spawned. The pose stays tied to the
 * character it stands for and goes when that character is renewed.
 */
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/data/roles/role_data.h"
#include "game/shell/level/prefab_storage.h"
#include "game/world/die_posers/die_poser.h"
#include "game/world/world_test.h"

namespace fennick {
namespace {

class DiePosers : public WorldTest {
public:
    // The templates lie fifty units down, clear of the yard where their copies appear.
    void LoadPoses() {
        LoadYaml(R"(
- name: Poses
  at: [0, -50, 0]
  children:
    - {name: Plain, DiePoser: {isFaceTowardsKiller: true}}
    - name: Limp
      RagdollDiePoser: {hitColliders: [{collider: Arm, hitForce: 10, hitBend: [0, 1, 0]}]}
      children: [{name: Arm, at: [0, 1, 0], RigidBody: {kinematic: false}, BoxCollider: {size: 0.5}}]
    - name: Shot
      GunnerDiePoser: {head: Head, bloodSplashFromHeadFx: Spray}
      children:
        - {name: Head, at: [0, 1.6, 0], BoxCollider: {size: 0.4}}
        - {name: Spray, ParticleEffect: {playOnEnable: false, burst: 6, life: 0.5}}
)");
        // A killer whose role has no pose falls back on this one, so it must be set before the
        // first spawn.
        PrefabStorage::Instance->DefaultDiePoser = At<DiePoser>("Poses/Plain");
        Me().Object().SetForward(kForward);
        // The bot stands along +z from the player. In the cases below, away from the killer
        // therefore means +z and towards the killer means -z.
        Bot().SetPosition(kYard + Vec3(0, 0, 4));
    }
};

TEST_F(DiePosers, AKillerWithNoPoseOfItsOwnLeavesTheDefaultFacingItAndSizedToTheDead) {
    StartInYard();
    LoadPoses();
    Bot().scaleRatio = 2;
    const Ref<DiePoser> pose = DiePoser::SpawnDiePoser(&Me(), &Bot());
    ASSERT_TRUE(pose);
    EXPECT_LT(glm::distance(pose->GetPosition(), Bot().GetPosition()), 0.01f);
    EXPECT_NEAR(pose->Object().GetLocalScale().x, 2, 0.001f);
    EXPECT_GT(glm::dot(pose->Object().GetForward(), -kForward), 0.99f) << "it looks back at the killer";
    EXPECT_EQ(pose->decendent, &Bot());

    // Renewing the character removes its pose. The reference turns false once the object is gone,
    // which the two frames allow for.
    Bot().Renew(true);
    RunFrames(2);
    EXPECT_FALSE(pose) << "a renewed character takes its body back";
}

TEST_F(DiePosers, ARagdollPoseIsFlungAwayFromTheKiller) {
    StartInYard();
    LoadPoses();
    const Ref<DiePoser> own = Me().dataRole->diePoser;
    Me().dataRole->diePoser = At<DiePoser>("Poses/Limp");
    const Ref<DiePoser> pose = DiePoser::SpawnDiePoser(&Me(), &Bot());
    // The role's own pose is put back straight after the spawn and before the assertion, which
    // could leave the function early with the borrowed pose still set.
    Me().dataRole->diePoser = own;
    ASSERT_TRUE(pose.As<RagdollDiePoser>());
    // Read before a frame has passed, so gravity has not yet slowed the arm. The bend of [0, 1, 0]
    // turns part of the push upwards, which is why both z and y must be large.
    const Vec3 fling = pose->Object().FindChild("Arm")->Find<RigidBody>()->GetVelocity();
    EXPECT_GT(fling.z, 5) << "away from the killer";
    EXPECT_GT(fling.y, 5) << "and lifted by the bend";
}

TEST_F(DiePosers, AShotPoseSpraysFromTheSideOfTheHeadThatFacedTheGun) {
    StartInYard();
    LoadPoses();
    const Ref<DiePoser> own = Me().dataRole->diePoser;
    Me().dataRole->diePoser = At<DiePoser>("Poses/Shot");
    const Ref<DiePoser> pose = DiePoser::SpawnDiePoser(&Me(), &Bot());
    Me().dataRole->diePoser = own;
    ASSERT_TRUE(pose.As<GunnerDiePoser>());
    const Ref<SceneObject> spray = pose->Object().FindChild("Spray");
    const Bounds head = pose->Object().FindChild("Head")->Find<Collider>()->GetBounds();
    // The killer is on the lower z side, so the near face of the head's box is its minimum z,
    // while x stays at the middle.
    EXPECT_NEAR(spray->GetPosition().z, head.min.z, 0.01f) << "on the face towards the killer";
    EXPECT_NEAR(spray->GetPosition().x, head.GetCenter().x, 0.01f);
    EXPECT_GT(glm::dot(spray->GetForward(), -kForward), 0.99f);
    EXPECT_TRUE(spray->Find<ParticleEffect>()->IsPlaying());
}

TEST_F(DiePosers, APoseThatGoesFirstLeavesNothingBehind) {
    StartInYard();
    LoadPoses();
    // With no killer a pose is still spawned, and the next line relies on it.
    const Ref<DiePoser> pose = DiePoser::SpawnDiePoser(nullptr, &Bot());
    pose->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(pose);
    // The frames run inside the callback, so a fault that comes up only after the renewal is
    // caught as well.
    EXPECT_TRUE(CollectFaults([&] {
                    Bot().Renew(true);
                    RunFrames(2);
                }).empty());
}

}  // namespace
}  // namespace fennick
