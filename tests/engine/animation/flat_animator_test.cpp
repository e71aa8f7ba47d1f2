/*
 * Plays a one-second clip on a two-bone picture and reads one painted corner, to show that the
 * parent's turn, scale and alpha reach its child.
 */
#include "engine/animation/flat_animator.h"

#include "support/game_test.h"

namespace fennick {
namespace {

using FlatAnimatorTest = GameTest;

TEST_F(FlatAnimatorTest, BonesCarryTheirChildrenAndTheClipHoldsItsEnd) {
    LoadYaml(R"(
- name: Marker
  at: [0, 5, 0]
  turn: 180
  FlatAnimator:
    timeScale: 2
    animation:
      FlatAnimation:
        bones: {Root: {}, Mark: {parent: Root, image: icons/exclamation, at: [1, 0], size: [0.5, 1]}}
        clips: {appear: {Root: [{time: 0, alpha: 0, turn: 0, scale: 1}, {time: 1, alpha: 1, turn: 90, scale: 2}]}})");
    const Ref<FlatAnimator> marker = At<FlatAnimator>("Marker");
    const auto topLeft = [&] {
        FlatMesh mesh;
        marker->Paint(mesh, {});
        return mesh.GetVertices().at(0);
    };
    // Before any clip the picture is 0.5 by 1 about (1, 0), so this corner is (0.75, 0.5), raised
    // by the marker's 5.
    EXPECT_LT(distance(topLeft().position, Vec3(0.75f, 5.5f, 0)), 0.001f);
    marker->Play("appear");
    // At timeScale 2 a quarter second is half the clip, hence alpha 0.5.
    RunSeconds(0.25f);
    EXPECT_NEAR(topLeft().color.a, 0.5f, 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(marker->IsPlaying());
    // The end pose holds: (0.75, 0.5) turned by 90 is (-0.5, 0.75), doubled (-1, 1.5), raised by
    // 5.
    EXPECT_LT(distance(topLeft().position, Vec3(-1, 6.5f, 0)), 0.001f);
    EXPECT_THROW(marker->Play("vanish"), Error);
}

}  // namespace
}  // namespace fennick
