/*
 * Plays the real character models to check clips, faces and head aiming together. The fixture
 * gives both models one shared controller whose states name clips, and adds a face and a head aim
 * to daddy alone. The aim starts with weight 0, so it stays out of the way until the test that
 * raises it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/face.h"
#include "engine/animation/head_aim.h"
#include "engine/content/content_files.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace fennick {
namespace {

// The places of some blend shapes of the people's models.
constexpr int kAngry = 0;
constexpr int kSad = 1;
constexpr int kBlink = 10;

class AnimatedCharacters : public GameTest {
public:
    AnimatedCharacters() {
        ContentFiles::AddYaml("data/any.yaml", R"(
AnimatorController:
  states: {Idle: {loop: true}, Run: {loop: true}, Lose: {loop: true}, Still: {clip: ~}})");
        LoadYaml(R"(
- {model: characters/daddy, turn: 90, Animator: {controller: any}, Face: {}, HeadAim: {head: "**/Head", target: Toy, weight: 0}}
- {model: characters/cat, Animator: {controller: any}}
- {name: Toy})");
        daddy = At<Animator>("daddy");
    }

    Ref<Animator> daddy;
};

TEST_F(AnimatedCharacters, OneControllerPlaysEachModelsOwnClips) {
    for (const auto& [name, foot] : {std::pair("daddy", "daddy/**/FootL"), std::pair("cat", "cat/**/FootL")}) {
        const Ref<Animator> animator = At<Animator>(name);
        animator->Play("Run");
        RunFrames();
        const Vec3 start = ObjectAt(foot)->GetPosition();
        // Half a run cycle must carry the foot away and a whole one bring it back, with the length
        // taken from each model's own clip.
        RunSeconds(animator->GetStateSeconds() / 2);
        EXPECT_GT(distance(ObjectAt(foot)->GetPosition(), start), 0.1f) << name;
        RunSeconds(animator->GetStateSeconds() / 2);
        EXPECT_LT(distance(ObjectAt(foot)->GetPosition(), start), 0.02f) << name;
    }
}

TEST_F(AnimatedCharacters, ExpressionsAndBlinksLieOverTheClips) {
    // A reference to the live weights, so every read below sees the latest frame.
    const std::vector<float>& weights = At<MeshRenderer>("daddy/Body")->shapeWeights;
    daddy->Play("Lose");
    RunSeconds(0.5f);
    const float sadness = weights[kSad];
    ASSERT_GT(sadness, 0.5f);
    At<Face>("daddy")->SetShape(kAngry, 0.75f);
    RunFrames();
    EXPECT_NEAR(weights[kAngry], 0.75f, 0.01f);
    // An expression at 0.75 leaves a quarter of the clip's own shape.
    EXPECT_NEAR(weights[kSad], sadness / 4, 0.01f);

    daddy->CrossFade("Idle", 0.2f);
    At<Face>("daddy")->SetShape(kAngry, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(weights[kSad] + weights[kAngry], 0);
    EXPECT_TRUE(RunUntil([&] { return weights[kBlink] > 0.9f; }));
    EXPECT_TRUE(RunUntil([&] { return weights[kBlink] == 0; }, 0.3f));
}

TEST_F(AnimatedCharacters, TheHeadFollowsItsTargetWithinReachButNotOnARagdoll) {
    const Ref<SceneObject> head = ObjectAt("daddy/**/Head");
    const auto lookTowards = [&](Vec3 direction) {
        // At 20 units the target is so far off that the head's own small movements hardly change
        // the direction.
        ObjectAt("Toy")->SetPosition(head->GetPosition() + direction * 20.f);
        RunSeconds(1.5f);
        return head->GetForward();
    };
    At<HeadAim>("daddy")->weight = 1;
    EXPECT_LT(Angle(lookTowards({1, -0.5f, 1}), {1, -0.5f, 1}), 1);
    daddy->Play("Still");
    // daddy faces right and this target is nearly behind him, so the head stops at its reach of 70
    // degrees.
    EXPECT_NEAR(Angle(lookTowards({-1, 0, 0.3f}), kRight), 70, 1);
    At<HeadAim>("daddy")->weight = 0.5f;
    // Half of the 45 degrees to the target. Adding to the last frame's result instead would creep
    // on towards 45.
    EXPECT_NEAR(Angle(lookTowards({1, 0, 1}), kRight), 22.5f, 1) << "it does not add up from frame to frame";

    // With the animator off, the head must keep the rotation it is given, whatever the aim's
    // weight.
    daddy->SetEnabled(false);
    head->SetRotation(LookRotation(kDown, kForward));
    EXPECT_LT(Angle(lookTowards(kRight), kDown), 0.1f);
}

}  // namespace
}  // namespace fennick
