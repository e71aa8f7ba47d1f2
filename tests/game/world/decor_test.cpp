/*
 * Checks scenery that runs by itself: planted grass, textures drawn on activation, vents, a
 * rocking chair and a toilet on a timer. Each case loads a small scene, lets frames or game time
 * pass and reads the components afterwards. Where chance is involved, the checks rest on limits
 * and counts and not on one particular draw.
 */
#include <set>

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class Decor : public GameTest {};

TEST_F(Decor, EachCellOfGrassGoesToTheFirstElementThatWinsIt) {
    // With these densities the first element wins no cell and the second wins each of the 81, so
    // the third is not reached and the result does not hang on chance.
    LoadYaml(R"(
- name: Field
  RandomGrassBG:
    elements:
      - {density: 0, templates: [{template: world/disguises/bin}]}
      - {density: 10, templates: [{template: world/bridge}]}
      - {density: 10, templates: [{template: world/disguises/drum}]}
)");
    RunFrames();
    EXPECT_EQ(ObjectAt("Field")->GetChildCount(), 81);
    for (const Ref<SceneObject>& plant : ObjectAt("Field")->GetChildren())
        EXPECT_TRUE(plant->name.starts_with("bridge"));
}

TEST_F(Decor, EachSwitchOnDrawsAnotherTextureForEveryRenderer) {
    LoadYaml(R"(
- {name: Left, model: props/book}
- {name: Right, model: props/book}
- {name: Cover, RandomTexture: {renderers: [/Left, /Right], textures: [icons/clock, icons/bolt, icons/heart]}})");
    const Ref<SceneObject> cover = ObjectAt("Cover");
    std::set<std::string> drawn;
    // Switching off and on is what causes a new draw. If draws were even and independent, the
    // chance that twenty of them miss one of three textures would be about 3 * (2/3)^20, or one in
    // a thousand.
    for (int turn = 0; turn < 20; ++turn) {
        cover->SetActive(false);
        cover->SetActive(true);
        const Ref<Texture> left = At<MeshRenderer>("Left")->GetSurface().texture;
        // Stops the case here when no texture was set, because its address is read below.
        ASSERT_TRUE(left);
        EXPECT_EQ(left, At<MeshRenderer>("Right")->GetSurface().texture);
        drawn.insert(left->address);
    }
    EXPECT_EQ(drawn.size(), 3U);
}

TEST_F(Decor, OnlyThePlayerKnocksAVentDown) {
    // The second vent is a YAML merge of the first with another name and place. A ball falls on
    // each, and only the one over the second vent is tagged as the player, so being hit is not
    // enough by itself. A vent that has been knocked down shows it by no longer being kinematic.
    LoadYaml(R"(
- &vent {name: First, RigidBody: {kinematic: true}, BoxCollider: {size: 1}, ColligerEvent: {}, Airvent: {colligerEvent: ., rb: .}}
- {<<: *vent, name: Second, at: [5, 0, 0]}
- {at: [0, 2, 0], RigidBody: {}, SphereCollider: {}}
- {at: [5, 2, 0], RigidBody: {}, SphereCollider: {}, tag: Player}
)");
    RunSeconds(1);
    EXPECT_TRUE(At<RigidBody>("First")->IsKinematic());
    EXPECT_FALSE(At<RigidBody>("Second")->IsKinematic());
}

TEST_F(Decor, TheRockingChairSwingsTenDegreesEachWayAndItsShapeStaysWhereItRests) {
    // The bare chair has the same place and turn but no swing, so its collider gives the resting
    // bounds to compare with.
    LoadYaml(R"(
- {name: Rocker, template: world/rocking_chair, at: [2, 0, 1], turn: 160}
- {name: Bare, model: furniture/rocking_chair, at: [2, 0, 1], turn: 160, MeshCollider: {}})");
    const Ref<SceneObject> seat = ObjectAt("Rocker/Chair");
    // About the seat's own x axis, which turns its front down for a positive angle.
    const auto tilt = [&] {
        // At a tilt of 10 degrees the front is about (0, -0.17, 0.98), and atan2(0.17, 0.98) gives
        // 10 back.
        const Vec3 front = seat->GetLocalRotation() * kForward;
        return glm::degrees(std::atan2(-front.y, front.z));
    };
    // Over one swing, which takes 2 pi / 1.5 seconds.
    constexpr float kPeriod = 4.18879f;
    float lowest = 0, highest = 0;
    const float start = Time::GetGameTime();
    // A whole period passes through both extremes, wherever in the swing the measuring starts.
    while (Time::GetGameTime() < start + kPeriod) {
        RunFrames();
        lowest = std::min(lowest, tilt());
        highest = std::max(highest, tilt());
    }
    EXPECT_NEAR(highest, 10, 0.3f);
    EXPECT_NEAR(lowest, -10, 0.3f);

    // Read while the seat is tipped, the solid shape is still the chair's at rest.
    while (std::abs(tilt()) < 5) RunFrames();
    // Beyond five degrees of tilt, a collider that followed the seat would have visibly different
    // corners from the bare chair's.
    const Bounds rocker = At<MeshCollider>("Rocker")->GetBounds();
    const Bounds bare = At<MeshCollider>("Bare")->GetBounds();
    EXPECT_LT(distance(rocker.min, bare.min), 0.01f);
    EXPECT_LT(distance(rocker.max, bare.max), 0.01f);
    EXPECT_TRUE(ObjectAt("Rocker")->IsStatic());
    EXPECT_FALSE(seat->IsStatic());
}

TEST_F(Decor, TheToiletFlushesAfterWholeWaitsOfFortyToFiftyNineSecondsAndDrawsNothingFromTheGame) {
    // Notes the first value that follows the seed, then seeds again. If the toilet took even one
    // value from the shared generator, the draw at the end would give a later value of the
    // sequence.
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    LoadYaml("[{name: Toilet, template: world/toilet}]");
    const Ref<AudioSource> cistern = At<AudioSource>("Toilet");
    std::vector<float> flushes;
    float last = Time::GetGameTime();
    bool wasPlaying = false;
    while (flushes.size() < 4) {
        RunFrames();
        const bool playing = cistern->IsPlaying();
        // Only the change from silent to playing counts as a flush, as the sound lasts over many
        // frames.
        if (playing && !wasPlaying) {
            const float now = Time::GetGameTime();
            flushes.push_back(now - last);
            last = now;
        }
        wasPlaying = playing;
        // Four waits of at most 59 seconds come to 236, so 300 leaves room and still ends the loop
        // if the toilet goes silent.
        ASSERT_LT(Time::GetGameTime(), 300) << "it stopped flushing";
    }
    for (const float wait : flushes) {
        EXPECT_GE(wait, 40 - 0.05f);
        EXPECT_LE(wait, 59 + 0.05f);
        // The wait is a whole number of seconds. The margin allows for a flush being noticed only
        // at the end of a frame.
        EXPECT_NEAR(wait, std::round(wait), 0.05f);
    }
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace fennick
