/*
 * Checks rendering by reading back pixels and draw counts. The fixture sets up a small window and
 * a camera at the origin before a blue backdrop, so blue means that nothing was drawn there. Tests
 * add squares, models or overlay painters, capture a frame and compare single pixels, whole frames
 * or the frame's statistics. The statistics describe the latest capture, so they are read after
 * the pixel they belong to. Static objects and props at rest are joined into shared draws over
 * some frames, which is why several tests look both straight after a change and once things have
 * settled.
 */
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/frame_stats.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/see_through_pass.h"
#include "engine/render/texture.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::Not;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Half the window's size, which the fixture sets to 320 by 180. The camera looks along z, so this
// pixel shows what lies on the z axis.
constexpr Vec2 kMiddle{160, 90};
/// Long enough for whatever is still to join a batch.
constexpr int kSettleFrames = 40;

// Passes when the colours lie less than 0.03 apart as points, or about 7 of 255 in a single
// channel, and leaves alpha out. The measured channels go to the listener so that a failure prints
// them.
MATCHER_P(Shows, expected, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return distance(Vec3(arg.ToVec4()), Vec3(expected.ToVec4())) < 0.03f;
}

// Lists the corners round the area from its minimum. The texture's v is 0 along the edge with the
// greatest y, so a texture's first row appears at the top.
std::array<FlatVertex, 4> QuadOf(Rect area, Color color, float z = 0) {
    return {{{{area.min, z}, {0, 1}, color},
             {{area.min.x, area.max.y, z}, {0, 0}, color},
             {{area.max, z}, {1, 0}, color},
             {{area.max.x, area.min.y, z}, {1, 1}, color}}};
}

/// A flat square, two units wide.
class Card : public FlatRenderer {
public:
    void Paint(FlatMesh& mesh, const Viewpoint&) override {
        // The corners are given in world space: only the object's z is used, and the card stays
        // centred on the z axis wherever its object is in x and y.
        mesh.AddQuad(nullptr, QuadOf({Vec2(-1), Vec2(1)}, color, GetPosition().z));
    }

    Color color;
};

/// Moves its object in physics steps only.
class Slider : public Component {
    void OnPhysicsStep() override { Object().MoveBy({0.5f, 0, 0}); }
};

/// Starts with a camera at the origin that looks along z at a blue backdrop.
class Drawing : public GameTest {
public:
    Drawing() {
        options.windowSize = kMiddle * 2.f;
        // The window size is set first, so that the restarted game uses it, and the scene is
        // loaded last, so that the restart doesn't discard it.
        Restart();
        LoadYaml("- {name: Eye, Camera: {backdrop: Color, backdropColor: '#0000ff'}}");
        square.parts.push_back({.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                .normals = std::vector(4, -kForward),
                                .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
                                .indices = {0, 1, 2, 0, 2, 3}});
        // The parts are filled in by hand, so the bounds must be stated to match them.
        square.bounds = {{-1, -1, 0}, {1, 1, 0}};
    }

    /// An unlit square, two units wide, that faces the camera.
    Ref<MeshRenderer> AddSquare(const std::string& keys, Color color) {
        const Ref<MeshRenderer> renderer = LoadYaml("- {" + keys + "}").GetRoots()[0]->Add<MeshRenderer>();
        renderer->mesh = square;
        renderer->SetColor(color);
        // Full glow makes the surface show its own colour whatever the light, so tests can expect
        // exact colours. A test of lighting has to set it back to 0.
        renderer->SetFloat(SurfaceFloat::Glow, 1);
        return renderer;
    }

    static Color PixelOf(const FramePixels& frame, glm::ivec2 pixel) {
        // Pixels count from the bottom left, while the rows are read from the end of the buffer.
        // In a frame of 320 by 180, pixel (10, 5) is in row 174 and starts at byte 4 * (174 * 320
        // + 10) = 222760.
        const auto* bytes =
            &frame.rgba.at(4 * static_cast<size_t>((frame.size.y - 1 - pixel.y) * frame.size.x + pixel.x));
        return Color::From(Vec4(bytes[0], bytes[1], bytes[2], 255) / 255.f);
    }
    // Captures a new frame in each call, so changes made between two calls are seen. To compare
    // several pixels of one frame, capture once and use PixelOf.
    Color Pixel(Vec2 pixel = kMiddle) { return PixelOf(Capture(), pixel); }
    Color PixelAt(Vec3 point) { return Pixel(Camera::GetMain()->WorldToScreen(point)); }

    static int CountDifferent(const FramePixels& a, const FramePixels& b) {
        int count = 0;
        // Counts channels, not pixels, so one changed pixel can add up to 3 for its colour.
        // Differences of up to 3 of 255 are ignored as rounding. Both frames must have the same
        // size.
        for (size_t i = 0; i < a.rgba.size(); ++i) count += std::abs(a.rgba[i] - b.rgba[i]) > 3;
        return count;
    }

    FrameStats DrawAndCount() {
        Capture();
        return GetFrameStats();
    }

    Mesh square;
};

TEST_F(Drawing, TheOverlayIsClippedBlendedAndTexturedWithNoCamera) {
    ObjectAt("Eye")->SetActive(false);
    const auto texture = Texture::Blank({1, 2});
    texture->SetPixels({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    SetOverlayPainter(ObjectAt("Eye"), [&](FlatMesh& mesh) {
        // The half-transparent blue over red gives (0.5, 0, 0.5). The green quad is added to what
        // is there and clipped to x 40 to 50 and y 0 to 10, so (45, 5) turns yellow while (45, 15)
        // stays red.
        mesh.AddQuad(nullptr, QuadOf({{0, 0}, {60, 20}}, kRed));
        mesh.AddQuad(nullptr, QuadOf({{20, 0}, {40, 20}}, kBlue.WithAlpha(0.5f)));
        mesh.AddQuad(texture.get(), QuadOf({{100, 0}, {120, 100}}, kWhite));
        mesh.SetBlend(FlatBlend::Additive);
        mesh.SetClip(Rect{{40, 0}, {50, 10}});
        mesh.AddQuad(nullptr, QuadOf({{0, 0}, {60, 20}}, kGreen));
    });
    const std::pair<Vec2, Color> expected[] = {{{10, 5}, kRed},  {{30, 5}, {0.5f, 0, 0.5f}}, {{45, 5}, {1, 1, 0}},
                                               {{45, 15}, kRed}, {{110, 90}, kGreen},        {{110, 10}, kBlack}};
    for (const auto& [pixel, color] : expected) EXPECT_THAT(Pixel(pixel), Shows(color)) << pixel.x << " " << pixel.y;
    // The two plain quads share a draw; the texture and then the additive blend each need another.
    EXPECT_EQ(GetFrameStats().draws, 3);

    texture->SetPixels({0, 1}, {1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    EXPECT_THAT(Pixel({110, 10}), Shows(kRed));
    EXPECT_THAT(Pixel({110, 90}), Shows(kGreen));
    // The painter still ran while its object was inactive, but it goes when the object is
    // destroyed.
    ObjectAt("Eye")->DestroyNow();
    EXPECT_THAT(Pixel({10, 5}), Shows(kBlack));
}

TEST_F(Drawing, APaintedTextureShowsTheLatestPaintOfEachPixel) {
    ObjectAt("Eye")->SetActive(false);
    const auto texture = Texture::Blank({2, 2});
    SetOverlayPainter(ObjectAt("Eye"), [&](FlatMesh& mesh) {
        mesh.AddQuad(texture.get(), QuadOf({{0, 0}, {100, 100}}, kWhite));
    });
    const auto paint = [&](glm::ivec2 corner, glm::ivec2 size, Color color) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < size.x * size.y; ++i) {
            for (const float channel : {color.r, color.g, color.b, 1.f}) rgba.push_back(RoundToInt(channel * 255));
        }
        texture->SetPixels(corner, size, rgba);
    };
    const auto expect = [&](std::array<Color, 4> rowByRow) {
        const FramePixels frame = Capture();
        for (int i = 0; i < 4; ++i) {
            // Walks the four texture pixels row by row. Each covers 50 by 50 on screen with the
            // first row on top, so i = 0 is read at (25, 75) and i = 2 at (25, 25).
            EXPECT_THAT(PixelOf(frame, {25 + 50 * (i % 2), 75 - 50 * (i / 2)}), Shows(rowByRow[i])) << i;
        }
    };
    // Before it is first drawn: overlapping paint, more of it than the picture holds, and a pixel left clear.
    paint({0, 0}, {2, 1}, kGreen);
    // With the two green pixels before them these five make seven, more than the four the texture
    // has. The last colour, red, must win.
    for (const Color color : {kBlue, kWhite, kRed, kBlue, kRed}) paint({0, 0}, {1, 1}, color);
    paint({1, 1}, {1, 1}, kBlue);
    expect({kRed, kGreen, kBlack, kBlue});
    // Once drawn, a small change keeps the rest, and a whole picture replaces everything.
    paint({0, 1}, {1, 1}, kGreen);
    expect({kRed, kGreen, kGreen, kBlue});
    paint({0, 0}, {1, 2}, kRed);
    paint({0, 0}, {2, 2}, kBlue);
    expect({kBlue, kBlue, kBlue, kBlue});
}

TEST_F(Drawing, PropsAtRestShareADrawAndLookTheSame) {
    LoadYaml(R"(
- {model: props/teddy, at: [-3, -1, 5], turn: [10, 150, 0], repeat: {count: 4, step: [2, 0, 0]}}
- {model: props/rubber_duck, at: [0, 0.7, 5], turn: 100, scale: [-2, 3, 1],
   MaterialOverride: {color: "#80c0ff", floats: {Flash: 0.3, Glow: 0.4}}})");
    // Four teddies and a duck take five draws until they have rested long enough to join. The duck
    // is mirrored by its negative scale and has its own colour and floats, all of which the shared
    // draw must reproduce.
    const FramePixels loose = Capture();
    EXPECT_EQ(GetFrameStats().draws, 5);
    RunFrames(kSettleFrames);
    EXPECT_LT(CountDifferent(loose, Capture()), 20);
    EXPECT_EQ(GetFrameStats().draws, 1);

    ObjectAt("rubber_duck")->MoveBy({1, 0, 0});
    EXPECT_GT(CountDifferent(loose, Capture()), 500);
    // The moved duck is drawn by itself again, next to the batch of teddies that stayed.
    EXPECT_EQ(GetFrameStats().draws, 2);
}

TEST_F(Drawing, AStaticObjectLeavesItsBatchWhenItChanges) {
    Camera::GetMain()->mask = ~LayerMask::Of({"Enemy"});
    AddSquare("static: true, at: [3, 0, 5]", kGreen);
    // Each change is made to a red square that shares a batch with the green one. Those that hide,
    // move or empty it must uncover the blue backdrop; half opacity mixes red and blue evenly to
    // (0.5, 0, 0.5).
    const std::pair<std::function<void(MeshRenderer&)>, Color> changes[] = {
        {[](MeshRenderer& renderer) { renderer.SetActive(false); }, kBlue},
        {[](MeshRenderer& renderer) { renderer.SetEnabled(false); }, kBlue},
        {[](MeshRenderer& renderer) { renderer.Object().SetLayer(Layers::Named("Enemy")); }, kBlue},
        {[](MeshRenderer& renderer) { renderer.Object().DestroyNow(); }, kBlue},
        {[](MeshRenderer& renderer) {
             renderer.Object().MoveBy({-3, 0, 0});
         },
         kBlue},
        {[](MeshRenderer& renderer) { renderer.mesh = nullptr; }, kBlue},
        {[](MeshRenderer& renderer) { renderer.SetColor(kWhite); }, kWhite},
        {[](MeshRenderer& renderer) { renderer.SetFloat(SurfaceFloat::Opacity, 0.5f); }, {0.5f, 0, 0.5f}},
    };
    for (const auto& [change, color] : changes) {
        const Ref<MeshRenderer> renderer = AddSquare("static: true, at: [0, 0, 5]", kRed);
        EXPECT_THAT(Pixel(), Shows(kRed));
        EXPECT_EQ(GetFrameStats().draws, 1);
        change(*renderer);
        EXPECT_THAT(Pixel(), Shows(color));
        // Looks again after the batches have had time to rebuild, as a stale copy could come back
        // then. The green neighbour must have stayed throughout.
        RunFrames(kSettleFrames);
        EXPECT_THAT(Pixel(), Shows(color));
        EXPECT_THAT(PixelAt({3, 0, 5}), Shows(kGreen));
        // One of the changes has already destroyed the object, which leaves the reference empty.
        // The others must be cleared away, or the next case would start with two squares in the
        // middle.
        if (renderer) renderer->Object().DestroyNow();
    }
}

TEST_F(Drawing, ABatchKeepsItsPartsWhenOthersLeaveAndJoin) {
    const Ref<MeshRenderer> first = AddSquare("static: true, at: [-3, 0, 5]", kRed);
    AddSquare("static: true, at: [3, 0, 5]", kGreen);
    EXPECT_EQ(DrawAndCount().draws, 1);
    first->Object().DestroyNow();
    AddSquare("static: true, at: [0, 0, 5]", kWhite);
    EXPECT_EQ(DrawAndCount().draws, 1);
    EXPECT_THAT(PixelAt({-3, 0, 5}), Shows(kBlue));
    EXPECT_THAT(PixelAt({3, 0, 5}), Shows(kGreen));
    EXPECT_THAT(Pixel(), Shows(kWhite));
}

TEST_F(Drawing, BatchesFollowTheLightAndTheSkyFillsTheRest) {
    AddSquare("static: true, at: [0, 0, 5]", kWhite)->SetFloat(SurfaceFloat::Glow, 0);
    EXPECT_GT(Pixel().g, 0.7f);
    LoadYaml(R"(
- name: Sun
  Lighting: {skyLight: black, groundLight: black, sunLight: "#ff0000", towardsSun: [0, 0, -3],
             sky: {Sky: {zenith: "#00ff00", horizon: black, nadir: "#0000ff"}}})");
    Camera::GetMain()->backdrop = Backdrop::Sky;
    EXPECT_THAT(Pixel(), Shows(kRed));
    EXPECT_GT(Pixel({160, 178}).g, 0.7f);
    EXPECT_GT(Pixel({160, 1}).b, 0.7f);
    // The sun now shines from behind the square and the sky and ground give no light, so it turns
    // black. The square is static, which shows that its batch doesn't keep old lighting.
    At<Lighting>("Sun")->towardsSun = kForward;
    EXPECT_THAT(Pixel(), Shows(kBlack));
}

TEST_F(Drawing, WhatIsOutOfViewOrBehindAWallIsLeftOut) {
    LoadYaml("- {model: props/ball, at: [0, 0, -5]}\n- {model: home/wall, at: [0, -3.5, 6]}");
    const int wallAlone = DrawAndCount().triangles;
    EXPECT_LT(wallAlone, 200);

    const Ref<MeshRenderer> beyond = AddSquare("at: [0, 0, 12]", kRed);
    // The square lies wholly behind the wall, so it must add no triangles at all.
    EXPECT_EQ(DrawAndCount().triangles, wallAlone);
    beyond->Object().SetPosition({3.7f, 0, 12});
    // The square now reaches from x = 2.7 to 4.7. A part that shows past the wall is enough for it
    // to be drawn.
    EXPECT_THAT(PixelAt({4.55f, 0, 12}), Shows(kRed));

    beyond->Object().SetPosition({0, 0, 12});
    // A wall that is nearly transparent must no longer hide what is behind it, even though it is
    // still there.
    for (const auto& side : ObjectAt("wall")->FindAllInChildren<MeshRenderer>())
        side->SetFloat(SurfaceFloat::Opacity, 0.01f);
    EXPECT_THAT(Pixel(), Shows(kRed));
}

TEST_F(Drawing, BlendedThingsComeFromFarToNear) {
    AddSquare("static: true, at: [0, 0, 4]", kRed.WithAlpha(0.5f));
    AddSquare("at: [0, 0, 5]", kGreen.WithAlpha(0.5f));
    AddSquare("static: true, at: [0, 0, 6]", kBlack.WithAlpha(0.5f));
    // Over blue, black at half strength leaves (0, 0, 0.5), green then gives (0, 0.5, 0.25) and
    // red (0.5, 0.25, 0.125). Static and loose squares alternate in depth, so both kinds must be
    // sorted together.
    EXPECT_THAT(Pixel(), Shows(Color{0.5f, 0.25f, 0.125f}));
}

TEST_F(Drawing, FlatRenderersAreSortedAndHiddenUnlessSeeThrough) {
    const auto addCard = [](float z, Color color) {
        const Ref<Card> card = SceneObject::Create("Card")->Add<Card>();
        card->Object().SetPosition({0, 0, z});
        card->color = color;
        return card;
    };
    // The nearer card is made first, so drawing in order of creation would put the green one on
    // top.
    addCard(5, kRed);
    const Ref<Card> far = addCard(6, kGreen);
    EXPECT_THAT(Pixel(), Shows(kRed));
    AddSquare("at: [0, 0, 4]", kWhite);
    EXPECT_THAT(Pixel(), Shows(kWhite));
    far->seeThrough = true;
    EXPECT_THAT(Pixel(), Shows(kGreen));
}

TEST_F(Drawing, ATextureScrollsAndRepeats) {
    const auto stripes = Texture::Blank({2, 1});
    stripes->SetPixels({0, 0}, {2, 1}, std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 255, 0, 255});
    const Ref<MeshRenderer> renderer = AddSquare("static: true, at: [0, 0, 2]", kWhite);
    renderer->SetTexture(*stripes);
    EXPECT_THAT(PixelAt({-0.5f, 0, 2}), Shows(kRed));
    // Three whole repeats change nothing and the half swaps the stripes: at x = -0.5 u goes from
    // 0.25 to 3.75, which is green, and at x = 0.5 from 0.75 to 4.25, which is red.
    renderer->SetUvOffset({3.5f, 0});
    EXPECT_THAT(PixelAt({-0.5f, 0, 2}), Shows(kGreen));
    RunFrames(kSettleFrames);
    EXPECT_THAT(PixelAt({0.5f, 0, 2}), Shows(kRed));
}

TEST_F(Drawing, APictureShownSmallIsTheAverageOfItsPixels) {
    // One row in four is red, so the average is a quarter red and three quarters green. The first
    // quad shrinks the picture to a quarter; the second squeezes all 64 by 16 pixels into one,
    // where both sides shrink by different factors.
    const auto stripes =
        Texture::FromFileBytes(R"(<svg width="64" height="16"><rect width="64" height="16" fill="#0f0"/>
        <path d="M0 0h64v1H0zM0 4h64v1H0zM0 8h64v1H0zM0 12h64v1H0z" fill="red"/></svg>)",
                               "stripes");
    SetOverlayPainter(ObjectAt("Eye"), [&](FlatMesh& mesh) {
        mesh.AddQuad(stripes.get(), QuadOf({{0, 0}, {16, 4}}, kWhite));
        mesh.AddQuad(stripes.get(), QuadOf({{20, 0}, {21, 1}}, kWhite));
    });
    for (const Vec2& pixel : {Vec2(8, 2), Vec2(20, 0)}) EXPECT_THAT(Pixel(pixel), Shows(Color{0.25f, 0.75f, 0}));
}

TEST_F(Drawing, BonesAndBlendShapesMoveWhatIsDrawn) {
    LoadYaml("- {model: characters/daddy, at: [0, -3.3, 2.5], turn: 180}");
    const FramePixels calm = Capture();
    EXPECT_THAT(PixelOf(calm, kMiddle), Not(Shows(kBlue)));
    At<MeshRenderer>("daddy/Body")->SetShapeWeight("Scared", 1);
    EXPECT_GT(CountDifferent(calm, Capture()), 100);

    // Moving the hips takes the whole figure along, so the middle becomes empty and the body
    // appears 1.8 to the side.
    ObjectAt("daddy/**/Hips")->MoveBy({1.8f, 0, 0});
    EXPECT_THAT(Pixel(), Shows(kBlue));
    EXPECT_THAT(PixelAt({1.8f, 0, 2.5f}), Not(Shows(kBlue)));
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersInFront) {
    Camera::GetMain()->mask = ~LayerMask::Of({"FPS"});
    AddSquare("at: [0, 0, 2]", kRed);
    AddSquare("at: [0, 0, 9], layer: FPS", kGreen);
    EXPECT_THAT(Pixel(), Shows(kRed));
    LoadYaml("- Camera: {depth: 1, mask: [FPS], backdrop: Keep}");
    EXPECT_THAT(Pixel(), Shows(kGreen));
    // The green square is farther off and so looks smaller: its edge is at 1 / 9 of the depth,
    // inside this point at 0.8 / 2. Red shows here because the second camera keeps the picture
    // below its own.
    EXPECT_THAT(PixelAt({0.8f, 0, 2}), Shows(kRed));
}

TEST_F(Drawing, ACameraDrawsToATextureThatScreensShowUpright) {
    LoadYaml(
        "- {name: Radar, at: [100, 0, 0], Camera: {textureSize: 32, orthographic: true, orthographicSize: 2, backdrop: "
        "Color}}");
    // The radar sees x from 98 to 102 and y from -2 to 2, so this square fills exactly the upper
    // right quarter. Only that quarter may be red, which would reveal a picture that is flipped or
    // mirrored.
    AddSquare("at: [101, 1, 30]", kRed);
    SetOverlayPainter(ObjectAt("Radar"), [&](FlatMesh& mesh) {
        mesh.AddQuad(At<Camera>("Radar")->GetTexture().Get(), QuadOf({{0, 0}, {40, 40}}, kWhite));
    });
    EXPECT_THAT(Pixel({30, 30}), Shows(kRed));
    EXPECT_THAT(Pixel({30, 10}), Shows(kBlue));
    EXPECT_THAT(Pixel({10, 30}), Shows(kBlue));
    // The frame's stats tell the texture's share apart, and a mask leaves the square out of it.
    EXPECT_EQ(GetFrameStats().textureDraws, 1);
    EXPECT_EQ(GetFrameStats().textureTriangles, 2);
    EXPECT_GT(GetFrameStats().draws, GetFrameStats().textureDraws);
    At<Camera>("Radar")->mask = LayerMask::Of({"Minimap"});
    EXPECT_THAT(Pixel({30, 30}), Shows(kBlue));
    EXPECT_EQ(GetFrameStats().textureDraws, 0);
}

TEST_F(Drawing, ASeeThroughPassShowsOnlyWhatIsHidden) {
    LoadYaml(R"(
- {name: Vision, SeeThroughPass: {layers: [Enemy], color: "#ff0000", enabled: false}}
- {model: characters/daddy, layer: Enemy, at: [0, -2, 12]}
- {model: home/wall, at: [0, -3.5, 6], active: false})");
    const FramePixels inTheOpen = Capture();
    At<SeeThroughPass>("Vision")->SetEnabled(true);
    // Nothing hides the figure yet, so the pass must leave every channel within the rounding
    // limit.
    EXPECT_EQ(CountDifferent(inTheOpen, Capture()), 0);
    ObjectAt("wall")->SetActive(true);
    EXPECT_THAT(Pixel(), Shows(kRed));
    At<SeeThroughPass>("Vision")->SetEnabled(false);
    EXPECT_THAT(Pixel(), Not(Shows(kRed)));
}

TEST_F(Drawing, AnOutlineGoesRoundItsObjectAndLeavesItAlone) {
    LoadYaml("- {model: props/ball, at: [0, -0.4, 4], Outline: {color: '#ff0000', width: 24}}");
    const Color middle = Pixel();
    // Just outside the ball, where the outline will go. The later point at 0.7 lies beyond its
    // width.
    const Vec3 beside{0.47f, 0, 4};
    EXPECT_THAT(PixelAt(beside), Shows(kBlue));
    At<Outline>("ball")->SetHighlighted(true);
    EXPECT_THAT(PixelAt(beside), Shows(kRed));
    EXPECT_THAT(PixelAt({0.7f, 0, 4}), Shows(kBlue));
    EXPECT_THAT(Pixel(), Shows(middle));
}

TEST_F(Drawing, AContactShadowLiesOnTheHighestSurfaceBelowAndFadesWithHeight) {
    AddSquare("at: [0, -4, 8], turn: [90, 0, 0], scale: 9", kWhite);
    const Ref<MeshRenderer> table = AddSquare("at: [0, -2, 8], turn: [90, 0, 0]", kWhite);
    LoadYaml("- {model: props/ball, at: [0, -1, 8], ContactShadow: {radius: 0.9}}");
    // The point is slightly above the table, so the line of sight meets the surface just behind
    // the ball's centre, within the shadow.
    const float low = PixelAt({0, -1.95f, 8}).g;
    EXPECT_LT(low, 0.85f);
    EXPECT_THAT(PixelAt({0, -3.95f, 8}), Shows(kWhite));

    table->SetActive(false);
    ObjectAt("ball")->MoveBy(kUp);
    // The floor is now 4 below the ball, where the table was 1 below it, so the shadow must be
    // there but fainter than before.
    EXPECT_THAT(PixelAt({0, -3.95f, 8}).g, testing::AllOf(testing::Gt(low), testing::Lt(0.95f)));
    At<MeshRenderer>("ball")->SetEnabled(false);
    EXPECT_THAT(PixelAt({0, -3.95f, 8}), Shows(kWhite));
}

TEST_F(Drawing, ACameraThatMovesInPhysicsStepsGlides) {
    Camera::GetMain()->orthographic = true;
    ObjectAt("Eye")->Add<Slider>();
    AddSquare("at: [8, 0, 5]", kRed);
    const auto findEdge = [this] {
        RunFrames();
        const FramePixels frame = Capture();
        int x = 0;
        while (x < frame.size.x && PixelOf(frame, {x, kMiddle.y}).r < 0.5f) ++x;
        return x;
    };
    RunFrames(3);
    for (int frame = 0, edge = findEdge(); frame < 12; ++frame) {
        const int before = std::exchange(edge, findEdge());
        // The camera moves right, so the edge moves left by an even 7.5 pixels per frame. The edge
        // is found in whole pixels, which the tolerance of 1 allows for; a camera drawn only at
        // its physics steps would jump and stall.
        EXPECT_NEAR(before - edge, 7.5, 1);
    }
}

}  // namespace
}  // namespace fennick
