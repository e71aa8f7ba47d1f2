/*
 * Checks what mesh renderers, cameras and textures report without looking at a drawn picture. The
 * tests load a small scene from YAML, fetch its objects by path, change them through the public
 * calls and compare colours, bounds or screen points. Templates are registered before the scene
 * that uses them is loaded, since loading looks them up by name. The colour checks share one
 * helper that finds a material slot by its name.
 */
#include "engine/content/content_files.h"
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/spawn.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by the length of the difference, strictly below 0.01, so one matcher serves both Vec3
// and Vec4.
MATCHER_P(IsNear, expected, "") { return distance(arg, expected) < 1e-2f; }

class Renderers : public GameTest {
public:
    // Looks only at the first renderer found in the object or below it. A name that no slot has
    // throws, so a misspelt slot fails the test instead of yielding some default colour.
    Color ColorOf(const Ref<SceneObject>& object, std::string_view slotName) {
        const Ref<MeshRenderer> renderer = object->FindInChildren<MeshRenderer>();
        for (int slot = 0; slot < renderer->GetSlotCount(); ++slot) {
            if (renderer->GetSlotName(slot) == slotName) return renderer->GetSurface(slot).color;
        }
        throw Error("no slot {}", slotName);
    }
};

TEST_F(Renderers, ACopyHasItsOwnBonesAndKeepsItsLook) {
    LoadYaml(R"(
- {model: props/ball}
- {model: characters/daddy, MaterialOverride: {slot: Shirt, color: "#ff0000"}})");
    // The ball's renderer sits on the loaded object itself, with no child made for it, whereas the
    // character's sits on a child called Body.
    EXPECT_TRUE(At<MeshRenderer>("ball"));
    EXPECT_EQ(ObjectAt("ball")->GetChildCount(), 0);

    const Ref<SceneObject> copy = Spawn(ObjectAt("daddy"));
    EXPECT_EQ(ColorOf(copy, "Shirt"), (Color{1, 0, 0}));
    // The override names only Shirt, so Paint must still be white after the copy.
    EXPECT_THAT(ColorOf(copy, "Paint").ToVec4(), IsNear(Vec4(1)));

    const Bounds standing = At<MeshRenderer>("daddy/Body")->GetBounds();
    EXPECT_NEAR(standing.GetSize().y, 4.3f, 0.3f);
    // The bounds follow the bones: moving the copy's hips by 20 must shift the copy's bounds by
    // 20. If the two shared a skeleton, the original's bounds would move as well, which the last
    // check rules out.
    copy->FindChild("**/Hips")->MoveBy({20, 0, 0});
    EXPECT_THAT(copy->FindInChildren<MeshRenderer>()->GetBounds().GetCenter(),
                IsNear(standing.GetCenter() + Vec3(20, 0, 0)));
    EXPECT_THAT(At<MeshRenderer>("daddy/Body")->GetBounds().min, IsNear(standing.min));
}

TEST_F(Renderers, AModelTakesThePlaceOfItsTemplates) {
    ContentFiles::AddYaml("templates/person.yaml",
                          "{model: characters/daddy, overrides: {'**/Head': {children: [{model: props/ball}]}}}");
    LoadYaml("- {name: Baby, template: person, model: characters/baby}");
    // The two are the baby's Body and the ball on its head. A third would mean that the template's
    // own model had stayed beside the new one.
    EXPECT_EQ(ObjectAt("Baby")->FindAllInChildren<MeshRenderer>().size(), 2u);
    // The daddy model stands about 4.3 high in the test above, so a height under 3 shows that the
    // baby took its place.
    EXPECT_LT(At<MeshRenderer>("Baby/Body")->GetBounds().GetSize().y, 3);
    // The template's override finds Head by pattern, so it still applies to the bones of the
    // replacing model.
    EXPECT_TRUE(At<MeshRenderer>("Baby/**/Head/ball")->mesh);
}

TEST_F(Renderers, TheLowerOverrideWinsAndAWrongSlotIsAMistake) {
    ContentFiles::AddYaml("templates/panel.yaml",
                          "{model: home/wall, overrides: {Back: {MaterialOverride: {slot: Wall, color: black}}}}");
    LoadYaml("- {template: panel, MaterialOverride: {slot: Wall, color: '#ff0000', floats: {Glow: 0.5}}}");
    // Front has no override of its own and takes the red given to the whole panel.
    EXPECT_EQ(ColorOf(ObjectAt("panel/Front"), "Wall"), (Color{1, 0, 0}));
    EXPECT_EQ(ColorOf(ObjectAt("panel/Back"), "Wall"), kBlack);
    // Overrides merge value by value: Back keeps its own black but still receives Glow, which only
    // the outer override sets.
    EXPECT_EQ(At<MeshRenderer>("panel/Back")->GetFloat(SurfaceFloat::Glow), 0.5f);

    EXPECT_THAT([&] { LoadYaml("- {model: home/wall, MaterialOverride: {slot: Wal, color: black}}"); },
                ThrowsMessage<Error>(HasSubstr("no material slot 'Wal'")));
    EXPECT_THAT([&] { LoadYaml("- {model: home/none}"); }, ThrowsMessage<Error>(HasSubstr("models/home/none.glb")));
    EXPECT_THROW(At<MeshRenderer>("panel/Front")->SetColor(kBlack, 5), Error);
}

TEST_F(Renderers, VisibilityNeedsNoDrawing) {
    LoadYaml(R"(
- {name: Eye, Camera: {mask: {except: [Enemy]}, farClip: 50}}
- {model: props/ball, at: [0, 0, 10]})");
    // No frame is run between a move and the question, so visibility has to be worked out from the
    // current pose and camera.
    const Ref<MeshRenderer> ball = At<MeshRenderer>("ball");
    // The camera stands at the origin and looks along +z. The places test the side, top, back and
    // far limits in turn; z 52 lies past the farClip of 50.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 10}, true},  {{10, 0, 10}, true}, {{12, 0, 10}, false},
                                            {{0, 7, 10}, false}, {{0, 0, -2}, false}, {{0, 0, 52}, false}};
    for (const auto& [place, visible] : places) {
        ball->Object().SetPosition(place);
        EXPECT_EQ(ball->IsVisible(), visible) << place.x << " " << place.y << " " << place.z;
    }
    // Back at a place that was visible above, so only the layer, which the camera's mask leaves
    // out, can hide the ball.
    ball->Object().SetPosition({0, 0, 10});
    ball->Object().SetLayer(Layers::Named("Enemy"));
    EXPECT_FALSE(ball->IsVisible());
}

TEST_F(Renderers, ScreenPointsAndRaysAgree) {
    LoadYaml("- {name: Eye, at: [1, 2, 3], turn: 90, Camera: {fieldOfView: 90, orthographicSize: 4}}");
    const Ref<Camera> camera = Camera::GetMain();
    const Vec3 point{11, 4, 1};
    // Turned by 90 the camera looks along +x, so the point is 10 ahead, 2 up and 2 to the right.
    // At a field of view of 90 the half height there is 10, so on a 1280 by 720 screen x is 640 +
    // 360 * 2 / 10 = 712 and y is 360 + 72 = 432.
    EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3(712, 432, 10)));
    // A point behind the camera has a negative depth, which also flips its offset: 0.5 + 0.5 * 2 /
    // -10 = 0.4.
    EXPECT_THAT(camera->WorldToViewport({-9, 4, 3}), IsNear(Vec3(0.5f, 0.4f, -10)));

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Ray ray = camera->ScreenRay(camera->WorldToScreen(point));
        // Walking the ray by the plain distance reaches the point only if its direction has length
        // one.
        EXPECT_THAT(ray.GetPoint(distance(ray.origin, point)), IsNear(point));
    }
    // The loop leaves the camera orthographic. Half the height is now 4 whatever the depth, so an
    // offset of 2 is 180 pixels: 640 + 180 and 360 + 180.
    EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3(820, 540, 10)));
}

TEST_F(Renderers, TheMainCameraIsTheOneThatFillsTheScreen) {
    LoadYaml(R"(
- {name: Lobby, Camera: {}}
- {name: Eye, Camera: {}}
- {name: Arms, Camera: {depth: 1, backdrop: Keep}}
- {name: Radar, Camera: {depth: 2, textureSize: 64}})");
    // Lobby and Eye have equal depth and the later one wins. Arms keeps the backdrop and Radar
    // draws to a texture, so neither counts despite its greater depth.
    EXPECT_EQ(Camera::GetMain(), At<Camera>("Eye"));
    ObjectAt("Eye")->DestroyNow();
    EXPECT_EQ(Camera::GetMain(), At<Camera>("Lobby"));
    ObjectAt("Lobby")->SetActive(false);
    // Arms and Radar are still active here, yet neither steps in as the main camera.
    EXPECT_FALSE(Camera::GetMain());
}

TEST_F(Renderers, ABadPictureIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { Texture::Load("icons/none"); }, ThrowsMessage<Error>(HasSubstr("icons/none")));
    EXPECT_THAT([] { Texture::FromFileBytes("junk", "odd.png")->GetSize(); },
                ThrowsMessage<Error>(HasSubstr("odd.png")));
    // Sixteen bytes fit 2 by 2 pixels of four bytes each, so the fault lies in the place: starting
    // at 3 with size 2 reaches 5 in a picture 4 wide.
    const std::array<std::uint8_t, 16> pixels{};
    EXPECT_THROW(Texture::Blank({4, 4})->SetPixels({3, 3}, {2, 2}, pixels), Error);
}

}  // namespace
}  // namespace fennick
