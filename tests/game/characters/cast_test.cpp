/*
 * Spawns character templates on an otherwise empty stage and checks what a player would see of
 * them: animation, hats, first-person limbs, carrying, ragdolls and pets. The fixture loads the
 * stage, Enter brings in one template, and LineUp brings in the whole cast in two rows. A test
 * then acts on the components, lets frames or seconds pass, and reads the state back. The last
 * tests need no cast: they cover health, the blood effect, the marker, and the refusal of badly
 * set-up characters at load time.
 */
#include "engine/animation/animator.h"
#include "engine/effects/sprite.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/characters/appearance/indicator.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/pet_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/pools/simple_pool.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The order is significant. The index is compared with the numeric value of Role, and LineUp takes
// the first seven entries for people.
const std::vector<std::string> kCast = {"baby", "daddy", "mommy", "grandpa", "grandma", "police", "sister",
                                        "cat",  "dog",   "duck",  "chicken", "cock",    "pig"};

/// The shipped templates on a bare floor, with no level and no roles given out.
class Cast : public GameTest {
public:
    Cast() { LoadScene("test/stage"); }

    Ref<Character> Enter(const std::string& name, Vec3 at = kZero, float yaw = 180) {
        const Placement placement{.position = at, .rotation = Euler(0, yaw, 0)};
        return Spawn(Assets::LoadTemplate("characters/" + name), placement)->Find<Character>();
    }

    /// People at the back, animals in front.
    std::vector<Ref<Character>> LineUp() {
        std::vector<Ref<Character>> all;
        all.reserve(std::size(kCast));
        for (int i = 0; i < std::ssize(kCast); ++i) {
            // Both rows are centred on x 0: people stand from 3.4 * 0 - 10.2 = -10.2 to 3.4 * 6 -
            // 10.2 = 10.2, animals from 2.3 * 7 - 21.85 = -5.75 to 2.3 * 12 - 21.85 = 5.75.
            all.push_back(Enter(kCast[i], i < 7 ? Vec3(3.4f * i - 10.2f, 0, -2) : Vec3(2.3f * i - 21.85f, 0, -6.5f)));
        }
        RunFrames(2);
        return all;
    }
};

TEST_F(Cast, EveryoneRunsWearsAHatAndCelebrates) {
    const std::vector<Ref<Character>> all = LineUp();
    Screenshot("cast");
    for (int i = 0; i < std::ssize(all); ++i) {
        EXPECT_EQ(all[i]->role, static_cast<Role>(i));
        // Hats 0 to 9 are handed out in turn, so the eleventh character starts again with hat 0.
        all[i]->skinChanger->ChangeHat(i % 10);
        all[i]->GetCharacterAnimator()->SetBool("Run", true);
    }
    RunSeconds(0.5f);
    Screenshot("cast_running_in_hats");
    for (int i = 0; i < std::ssize(all); ++i) {
        Animator& animator = *all[i]->GetCharacterAnimator();
        EXPECT_EQ(animator.GetState().GetName(), "Run") << kCast[i];
        // The remainder keeps the value below TotalVictoryValue while spreading the variants over
        // the cast.
        animator.SetInt("VictoryValue", i % Character::TotalVictoryValue);
        animator.SetTrigger("Victory");
    }
    RunSeconds(0.4f);
    Screenshot("cast_celebrating");
    for (const Ref<Character>& each : all) EXPECT_EQ(each->GetCharacterAnimator()->GetState().GetName(), "Victory");
}

// Follows one wearer through a hat, another hat, no hat and finally hiding. The template's own cap
// has to give way to a chosen hat and come back when that is taken off.
TEST_F(Cast, AHatReplacesTheDefaultOneAndHidesWithItsWearer) {
    SkinChanger& skin = *Enter("police")->skinChanger;
    const Ref<SceneObject> cap = skin.Object().FindChild("**/DefaultHat");
    skin.ChangeHat(0);
    const Ref<MeshRenderer> first = skin.meshHat;
    skin.ChangeHat(1);
    RunFrames();
    // The Ref to the first hat turns false because putting on the second one destroys it. The
    // frame before this gives the destruction time to happen.
    EXPECT_FALSE(first);
    EXPECT_FALSE(cap->IsActive());

    // An index of -1 means no chosen hat, which brings the default cap back at once, without a
    // frame in between.
    skin.ChangeHat(-1);
    EXPECT_TRUE(cap->IsActive());

    skin.ChangeHat(2);
    RunFrames();
    skin.HideAllRenderers();
    // Hiding empties the mesh of the renderers, so the search below the skin's object must find
    // none left, the hat that was just put on included.
    for (const auto& renderer : skin.Object().FindAllInChildren<MeshRenderer>()) EXPECT_FALSE(renderer->mesh);
}

TEST_F(Cast, FirstPersonLimbsStayWithTheCamera) {
    const Ref<SceneObject> camera = ObjectAt("Camera");
    for (const std::string name : {"dog", "grandma"}) {
        // The body is turned by 40 degrees while the camera below gets a yaw of 0. The rotation
        // check can therefore pass only if the limbs follow the camera and not the body.
        const Ref<Character> viewer = Enter(name, {0, 0, -12}, 40);
        const Ref<Character> other = Enter(name == "dog" ? "daddy" : "cat", {0, 0, -6});
        viewer->SetPerspective(Perspective::FirstPerson);
        camera->SetPose(viewer->perspectiveCamera->GetPosition(), Euler(name == "dog" ? -10 : 15, 0, 0));
        RunSeconds(0.3f);
        Screenshot("first_person_" + name);

        const SceneObject& limbs = viewer->GetCharacterAnimator()->Object();
        // The last column of the draw matrix is the position at which the limbs are drawn, which
        // is what has to coincide with the camera.
        EXPECT_LT(distance(Vec3(limbs.GetDrawMatrix()[3]), camera->GetPosition()), 0.001f);
        EXPECT_LT(Angle(limbs.GetRotation(), camera->GetRotation()), 0.1f);
        for (const auto& limb : limbs.FindAllInChildren<MeshRenderer>()) {
            EXPECT_EQ(limb->Object().GetLayer(), Layers::Named("FPS"));
        }
        EXPECT_FALSE(viewer->thirdPersonAnimator->Object().IsActive());
        // Both go immediately, so that the second pass does not find the first pair standing in
        // the same places.
        viewer->Object().DestroyNow();
        other->Object().DestroyNow();
    }
}

TEST_F(Cast, ACaptiveIsShownInItsCaptorsHandsUntilItIsLetGo) {
    const Ref<Character> captor = Enter("mommy");
    const Ref<Character> captive = Enter("pig", {0, 2, -1});
    // A kinematic body is not moved by gravity, so the captive stays where its new parent holds
    // it.
    captive->rBody->SetKinematic(true);
    captive->Object().SetParent(captor->perspectiveCamera->Object());
    captor->GetCharacterAnimator()->SetBool("Sit", true);
    RunSeconds(0.6f);
    const Vec3 hands = captor->thirdPersonAnimator->Object().FindChild("**/Carry")->GetPosition();
    EXPECT_LT(hands.y, 1.5f);
    // The captive entered at a height of 2, yet its hip must be shown near the Carry point, which
    // the sitting pose has lowered below 1.5.
    EXPECT_LT(distance(captive->ragdollController->hip->GetPosition(), hands), 0.5f);

    // Letting go is nothing more than losing the parent. One frame later the visible body has to
    // be back at the origin of its own character.
    captive->Object().SetParent(nullptr);
    RunFrames();
    EXPECT_EQ(captive->aliveCharacter->GetLocalPosition(), kZero);
}

TEST_F(Cast, RagdollsFallSettleAndGetUpAgain) {
    const std::vector<Ref<Character>> all = LineUp();
    std::vector<Vec3> hips;
    for (const Ref<Character>& each : all) {
        RagdollController& ragdoll = *each->ragdollController;
        // Recorded before the ragdoll takes over, as the reference for the check that getting up
        // restores the pose.
        hips.push_back(ragdoll.hip->Object().GetLocalPosition());
        ragdoll.SetRagdollActive(true);
        ragdoll.head->AddForce({0, 0, 8}, ForceMode::VelocityChange);
    }
    RunSeconds(2.9f);
    // Together with the check 0.2 seconds later this brackets the settling: the hip still moves
    // freely at 2.9 seconds and is frozen by 3.1.
    EXPECT_FALSE(all[1]->ragdollController->hip->IsKinematic());
    RunSeconds(0.2f);
    Screenshot("cast_ragdolls");
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(kCast[i]);
        RagdollController& ragdoll = *all[i]->ragdollController;
        EXPECT_THAT(ragdoll.head->GetPosition().y, testing::AllOf(testing::Gt(0), testing::Lt(1.5f)));
        EXPECT_TRUE(ragdoll.hip->IsKinematic());
        EXPECT_EQ(ragdoll.hip->Object().GetLayer(), 2);

        ragdoll.SetRagdollActive(false);
        // No frame runs after switching the ragdoll off, so the hip and the animator must be
        // restored within that call.
        EXPECT_EQ(ragdoll.hip->Object().GetLocalPosition(), hips[i]);
        EXPECT_TRUE(ragdoll.animator->IsEnabled());
    }
}

TEST_F(Cast, APetKeepsUpAndGoesWithItsOwner) {
    const Ref<Character> owner = Enter("cat", {-20, 0, 0}, 90);
    owner->InitPet(2);
    const Ref<PetController> mouse = owner->petController;
    // Asking for the pet that is already there keeps it instead of spawning another.
    owner->InitPet(2);
    EXPECT_EQ(owner->petController, mouse);

    owner->SetPosition({10, 0, 0});
    RunSeconds(5.9f);
    // The owner has jumped 30 units along x. The pet must have caught up to between 2.3 and 3.7
    // units, and the next check keeps it from ending up ahead.
    EXPECT_NEAR(distance(mouse->GetPosition(), owner->GetPosition()), 3, 0.7f);
    EXPECT_LT(mouse->GetPosition().x, owner->GetPosition().x + 0.5f);

    owner->InitPet(5);
    const Ref<PetController> sheep = owner->petController;
    RunFrames();
    // A different id replaces the pet, and the old one is gone after a frame. Switching the owner
    // off does the same to the new one.
    EXPECT_FALSE(mouse);
    EXPECT_EQ(sheep->id, 5);
    owner->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(sheep);
}

TEST_F(Cast, HealthClampsAndDoesNotHealSoonAfterAHit) {
    Health& health = *SceneObject::Create("Target")->Add<Health>();
    std::vector<float> losses;
    int deaths = 0;
    health.OnDamaged.Add(health, [&](float lost, const Ref<SceneObject>&) { losses.push_back(lost); });
    health.OnDie.Add(health, [&] { ++deaths; });
    RunFrames();

    for (const float damage : {8, 3, 1}) health.TakeDamage(damage, nullptr);
    // Of 10 points the first hit takes 8, the second only the 2 that remain, and the third reports
    // no loss. The third still raises OnDie, hence two deaths: listeners must cope with a repeat.
    EXPECT_THAT(losses, testing::ElementsAre(8, 2));
    EXPECT_EQ(deaths, 2);

    RunSeconds(1.9f);
    health.Heal(4);
    // Healing is refused 1.9 seconds after the last hit and accepted at 2.1. The refused 4 points
    // are not made up later, and the 40 are cut to the maximum of 10.
    EXPECT_EQ(health.currentHealth, 0);
    RunSeconds(0.2f);
    health.Heal(40);
    EXPECT_EQ(health.currentHealth, 10);
}

TEST_F(Cast, AHitLeavesAMarkOnTheFloorAndReturnsToItsPool) {
    const Ref<SceneObject> original = Assets::LoadTemplate("effects/blood");
    const Ref<SceneObject> blood = SimplePool::Spawn(original, {0, 3, -6}, kNoRotation);
    const Ref<SceneObject> decal = blood->FindChild("Decal");
    blood->Find<BloodController>()->SplashBlood();
    RunSeconds(0.35f);
    // The decal is still hidden at 0.35 seconds, lies opaque on the floor at 0.8, and by 1.5 the
    // whole effect is back in the pool kept for its template.
    EXPECT_FALSE(decal->IsActive());
    RunSeconds(0.45f);
    EXPECT_NEAR(decal->GetPosition().y, 0, 0.05f);
    EXPECT_EQ(decal->FindInChildren<Sprite>()->color.a, 1);
    RunSeconds(0.7f);
    EXPECT_EQ(SimplePool::GetStackCount(original), 1);
}

TEST_F(Cast, AMarkerHidesAfterItsDurationOrItsThreePops) {
    const Ref<SceneObject> marker = Spawn(Assets::LoadTemplate("effects/alert_marker"));
    RunSeconds(2.1f);
    EXPECT_FALSE(marker->IsActive());
    marker->Find<Indicator>()->ShowFor(1);
    // After ShowFor(1) the marker lasts between 3.4 and 3.6 seconds, so the argument is not its
    // whole time on screen.
    RunSeconds(3.4f);
    EXPECT_TRUE(marker->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(Cast, ContentWithWhichACaptureWouldFailIsRefused) {
    // Each entry spoils one thing that a capture depends on and names a fragment of the message
    // expected for it. The tilde is YAML's null and so takes the tag away.
    const std::pair<std::string, std::string> cases[] = {
        {"{template: characters/daddy, tag: ~}", "a root with the tag Player"},
        {"{children: [{template: characters/dog}]}", "a root with the tag Player"},
        {"{template: characters/daddy, overrides: {Cone: {at: [0, 3, 0]}}}", "passes over the smallest pet"},
        {"{template: characters/dog, scale: 0.5}", "passes under"},
        {"{template: characters/daddy, Character: {fovBlockLayer: [Wall]}}", "leaves out the characters' layer"},
        {"{template: characters/daddy, Character: {firstPersonAnimatorController: animators/paws}}",
         "no first-person clip of this adult calls SkillAnimTrigger.OnAttackFrame"},
        {"{template: characters/daddy, Character: {thirdPersonAnimatorController: animators/figure}}",
         "no third-person clip"},
    };
    // The lambda takes the text by a reference of its own: clang's parser cannot capture a structured binding yet.
    for (const auto& [object, message] : cases) {
        // The leading dash turns the object into a list of one, the form in which scenes are
        // loaded.
        EXPECT_THAT(([&, &yaml = object] { LoadYaml("- " + yaml); }), ThrowsMessage<std::exception>(HasSubstr(message)))
            << object;
    }
}

}  // namespace
}  // namespace fennick
