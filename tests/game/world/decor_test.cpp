#include <set>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class Decor : public GameTest {};

TEST_F(Decor, EachCellOfGrassGoesToTheFirstElementThatWinsIt) {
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
    for (int turn = 0; turn < 20; ++turn) {
        cover->SetActive(false);
        cover->SetActive(true);
        const Ref<Texture> left = At<MeshRenderer>("Left")->GetSurface().texture;
        ASSERT_TRUE(left);
        EXPECT_EQ(left, At<MeshRenderer>("Right")->GetSurface().texture);
        drawn.insert(left->address);
    }
    EXPECT_EQ(drawn.size(), 3U);
}

TEST_F(Decor, OnlyThePlayerKnocksAVentDown) {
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

}  // namespace
}  // namespace fennick
