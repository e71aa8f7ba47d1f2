/*
 * Drops jointed figures on a floor and checks that they come to rest whole. Stand loads an
 * inactive original, spawns a copy and notes where each limb sits under its parent; GoLimp hands
 * the limbs to physics; ExpectToSettleInOnePiece waits for sleep and compares the limbs with those
 * notes. The order matters, as the notes must be taken before the limbs are let go. Other tests
 * pose bones first, or move the root or a limb after the fall.
 */
#include "engine/physics/physics_test.h"
#include "engine/scene/spawn.h"

namespace fennick {
namespace {

class Ragdolls : public PhysicsTest {
public:
    /// A copy of a figure that stands inside a collider of its own, as a character does.
    void Stand(const std::string& model, const std::string& plan = "person") {
        LoadYaml(kFloorYaml + fmt::format(R"(
- name: Original
  active: false
  turn: 40
  RigidBody: {{kinematic: true}}
  CapsuleCollider: {{height: 4, center: [0, 2, 0]}}
  children: [{{model: characters/{}, ragdoll: ragdolls/{}}}]
- {{name: Paw}}
)",
                                          model, plan));
        figure = Spawn(ObjectAt("Original"));
        figure->SetActive(true);
        // The search starts at the model under the figure, so the root's own kinematic body is not
        // among the limbs.
        limbs = figure->GetChild(0).FindAllInChildren<RigidBody>();
        for (const Ref<RigidBody>& limb : limbs) restPositions.push_back(limb->Object().GetLocalPosition());
        RunFrames(2);
    }

    SceneObject& Bone(const std::string& name) { return *figure->FindChild("**/" + name); }

    void GoLimp(Vec3 impulse) {
        // All limbs are released before the push, since a kinematic body does not answer to
        // forces.
        for (const Ref<RigidBody>& limb : limbs) limb->SetKinematic(false);
        limbs[0]->AddForce(impulse, ForceMode::Impulse);
    }

    void ExpectToSettleInOnePiece() {
        float fastest = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The greatest speed is gathered inside the condition, so it covers the whole fall
                // and not just its end. Joints that burst apart would show up as a speed over 20.
                for (const Ref<RigidBody>& limb : limbs) fastest = std::max(fastest, length(limb->GetVelocity()));
                return std::ranges::all_of(limbs, [](const Ref<RigidBody>& limb) { return limb->IsSleeping(); });
            },
            6));
        EXPECT_LT(fastest, 20);
        for (size_t i = 0; i < limbs.size(); ++i) {
            const Bounds bounds = limbs[i]->Find<Collider>()->GetBounds();
            EXPECT_GT(bounds.min.y, -0.05) << limbs[i]->GetDebugName();
            EXPECT_LT(bounds.GetCenter().y, 1.3) << limbs[i]->GetDebugName();
            // The first limb moves with the fall, so its local position is bound to change. The
            // others hang on joints and must stay within 0.04 of where they were attached.
            if (i == 0) continue;
            EXPECT_THAT(limbs[i]->Object().GetLocalPosition(), IsAbout(restPositions[i], 0.04f));
        }
    }

    Ref<SceneObject> figure;
    std::vector<Ref<RigidBody>> limbs;
    std::vector<Vec3> restPositions;
};

// The pair holds the model's name and the ragdoll plan that it is loaded with.
class EveryRagdoll : public Ragdolls, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(EveryRagdoll, FallsAndSleeps) {
    Stand(GetParam().first, GetParam().second);
    GoLimp({1, 1, 1});
    ExpectToSettleInOnePiece();
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryRagdoll,
                         testing::ValuesIn(std::vector<std::pair<std::string, std::string>>{{"daddy", "person"},
                                                                                            {"mommy", "person"},
                                                                                            {"grandma", "person"},
                                                                                            {"baby", "person"},
                                                                                            {"cat", "animal"},
                                                                                            {"duck", "animal"}}),
                         [](const auto& info) { return info.param.first; });

TEST_F(Ragdolls, TakesOverFromAPoseBeyondItsLimitsAndComesBackWithinThem) {
    Stand("daddy");
    Bone("UpperArmL").SetLocalEuler({-170, 20, 0});
    Bone("UpperLegR").SetLocalEuler({-60, 0, 0});
    Bone("LowerLegR").SetLocalEuler({-40, 0, 15});
    Bone("Head").SetLocalEuler({0, 70, 0});
    GoLimp({0, 1, -6});
    ExpectToSettleInOnePiece();
    for (const char* knee : {"LowerLegL", "LowerLegR"}) {
        // This is the shin's direction as seen from the thigh. A negative z means that the knee
        // has bent backwards, and x near 0 that it has not bent sideways, although the right one
        // started with a roll of 15.
        const Vec3 shin = Bone(knee).GetLocalRotation() * kDown;
        EXPECT_LT(shin.z, -0.1) << "knees bend backwards";
        EXPECT_NEAR(shin.x, 0, 0.05);
    }
}

TEST_F(Ragdolls, AWalkingRootLeavesFallenBonesWhereTheyLie) {
    Stand("daddy");
    GoLimp({1, 1, 1});
    ExpectToSettleInOnePiece();
    const Vec3 head = Bone("Head").GetPosition();
    // The root moves 0.1 and turns by 2 degrees in each frame, about 6 units over the loop, while
    // the sleeping bones must keep their place in the world.
    Watch("Paw").onFrame = [&] {
        figure->MoveBy(kRight * 0.1f);
        figure->TurnBy({0, 2, 0});
    };
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ASSERT_THAT(Bone("Head").GetPosition(), IsAbout(head, 0.002f));
    }
    EXPECT_TRUE(limbs[0]->IsSleeping());

    // Once kinematic, the bones belong to the figure again: the head goes with the root, and the
    // last limb is back at its exact place under its parent.
    for (const Ref<RigidBody>& limb : limbs) limb->SetKinematic(true);
    RunFrames(60);
    EXPECT_GT(distance(Bone("Head").GetPosition(), head), 2);
    EXPECT_THAT(limbs.back()->Object().GetLocalPosition(), IsAbout(restPositions.back(), 1e-6f));
}

TEST_F(Ragdolls, AHeldLimbDragsTheRestAlongAndCanBeThrown) {
    Stand("daddy");
    GoLimp({1, 1, 1});
    ExpectToSettleInOnePiece();
    SceneObject& arm = Bone("LowerArmR");
    const Ref<SceneObject> shoulder = arm.GetParent();
    ContactProbe& paw = Watch("Paw");
    paw.Object().SetPosition(Flat(arm.GetPosition()) + Vec3(2, 1, 0));
    // The arm now follows the paw, and as a kinematic trigger it pulls the other limbs along
    // without knocking into things.
    arm.SetParent(paw.Object(), Keep::LocalPose);
    arm.SetLocalPosition(kZero);
    arm.Find<Collider>()->SetTrigger(true);
    arm.Find<RigidBody>()->SetKinematic(true);
    paw.onFrame = [&] { paw.Object().MoveBy(kRight * 6.f * Time::GetDelta()); };
    // The paw covers about 18 units in this time, so limbs that stayed behind would be far outside
    // the distances below.
    RunSeconds(3);
    EXPECT_LT(distance(shoulder->GetPosition(), arm.GetPosition()), 1);
    EXPECT_LT(distance(limbs[0]->GetPosition(), arm.GetPosition()), 3);

    paw.onFrame = [] {};
    arm.Find<Collider>()->SetTrigger(false);
    arm.Find<RigidBody>()->SetKinematic(false);
    arm.Find<RigidBody>()->AddForce({20, 5, 0}, ForceMode::VelocityChange);
    // The local positions were noted under the original parent, so the arm has to go back there
    // before they are compared.
    arm.SetParent(shoulder);
    // The throw adds a speed of about 20.6, more than the 20 that ExpectToSettleInOnePiece allows,
    // so the arm gets a moment to be slowed by the rest.
    RunSeconds(0.2f);
    ExpectToSettleInOnePiece();
}

TEST_F(Ragdolls, AMissingBoneIsAContentMistake) {
    // Stand falls back on the person plan, which asks for a bone that the cat does not have.
    EXPECT_THAT([&] { Stand("cat"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("has no bone 'Spine'")));
}

}  // namespace
}  // namespace fennick
