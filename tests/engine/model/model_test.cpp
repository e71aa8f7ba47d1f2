/*
 * Builds binary glTF files in memory, from JSON text and a struct whose bytes form the buffer, and
 * hands them to the model import. The sample file is parsed and its nodes, vertices and clips
 * compared with values in the game's space, where x is mirrored. The same sample is then damaged,
 * by chosen replacements and byte by byte, to see that bad input ends in an Error that names the
 * file. A second model goes the whole way: written to disk, loaded by a scene, animated, drawn and
 * read back from the frame.
 */
#include "engine/model/model.h"

#include <random>

#include "engine/content/content_files.h"
#include "engine/render/camera.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::StartsWith;

/// Every buffer view of the sample is made of this.
struct SampleData {
    // Twelve bytes of position and four of colour give the stride of 16 and the colour offset of
    // 12 in the JSON. Four of them fill the first view of 64 bytes. The members after it are
    // counted from there, so a member added, removed or resized shifts the byte offsets written in
    // kSampleJson.
    struct Vertex {
        Vec3 position;
        std::uint8_t color[4];
    };
    // Only the first colour is checked: 51 / 255 is 0.2, and the alpha of 9 comes out as 1.
    Vertex vertices[4] = {{{0, 0, 0}, {255, 0, 51, 9}}, {{1, 0, 0}, {}}, {{0, 1, 0}, {}}, {{1, 1, 0}, {}}};
    std::uint8_t indices[4] = {0, 1, 2, 3};
    // One entry is used: vertex 2 gets the offset. The second entry fills up four bytes, so that
    // sparseOffset starts at offset 8 of the second view.
    std::uint16_t sparsePlace[2] = {2};
    Vec3 sparseOffset{0.5f, 0, 2};
    float times[2] = {0, 1};
    /// From x = 0 to x = 3, with flat tangents.
    Vec3 cubicKeys[6] = {{}, {}, {}, {}, {3, 0, 0}, {}};
    /// A quarter turn about y.
    std::int16_t turns[8] = {0, 0, 0, 32767, 0, 23170, 0, 23170};
    // The skin has just one joint. The 7 names none, but its weight is 0, so it must do no harm.
    std::uint8_t joints[16] = {0, 7};
    // 128 / 255 is about 0.5. As the only weight of its vertex it must be scaled up to 1.
    std::uint8_t weights[16] = {128};
    // No real picture: parsing is expected to pass the bytes on as they are.
    char image[4] = {'a', 'b', 'c', 'd'};
};

/// Written as other tools write: a matrix, children before parents, interleaved and sparse data, a strip, no normals.
const std::string kSampleJson = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 216}],
  "scenes": [{"nodes": [1]}],
  "nodes": [{"name": "a/b", "mesh": 0, "skin": 0},
            {"children": [0, 2], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 1,2,3,1]}, {"name": "a/b"}],
  "skins": [{"joints": [2]}],
  "meshes": [{"extras": {"targetNames": ["Smile"]}, "primitives": [{"mode": 5, "indices": 2, "material": 0,
      "attributes": {"POSITION": 0, "COLOR_0": 1, "JOINTS_0": 7, "WEIGHTS_0": 8}, "targets": [{"POSITION": 3}]}]}],
  "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}], "images": [{"bufferView": 2, "mimeType": "image/png"}],
  "animations": [{"samplers": [{"input": 4, "output": 5, "interpolation": "CUBICSPLINE"}, {"input": 4, "output": 6}],
      "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                   {"sampler": 1, "target": {"node": 2, "path": "rotation"}}]}],
  "bufferViews": [{"buffer": 0, "byteLength": 64, "byteStride": 16}, {"buffer": 0, "byteOffset": 64, "byteLength": 148},
                  {"buffer": 0, "byteOffset": 212, "byteLength": 4}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 4},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 4},
    {"componentType": 5126, "type": "VEC3", "count": 4, "sparse": {"count": 1,
        "indices": {"bufferView": 1, "byteOffset": 4, "componentType": 5123}, "values": {"bufferView": 1, "byteOffset": 8}}},
    {"bufferView": 1, "byteOffset": 20, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 1, "byteOffset": 28, "componentType": 5126, "type": "VEC3", "count": 6},
    {"bufferView": 1, "byteOffset": 100, "componentType": 5122, "normalized": true, "type": "VEC4", "count": 2},
    {"bufferView": 1, "byteOffset": 116, "componentType": 5121, "type": "VEC4", "count": 4},
    {"bufferView": 1, "byteOffset": 132, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 4}]})";

// Copies the value as it lies in memory. It suits plain data without pointers or padding, and
// numbers come out in the little-endian order of glTF only on a machine that stores them so.
template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Puts together a 12-byte header with the total length, then the JSON and the binary chunk, each
// behind its length and type. The data is not padded here, so its size must be a multiple of 4, as
// 216 and 336 are.
template <class Data = SampleData>
std::string MakeGlb(std::string json, const Data& data = {}) {
    const auto number = [](size_t value) { return BytesOf(static_cast<std::uint32_t>(value)); };
    // Rounds up to a multiple of 4, as the format demands: 5 characters become 8, filled with
    // spaces that JSON ignores.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        number(json.size()) + "JSON" + json + number(sizeof data) + std::string("BIN\0", 4) + BytesOf(data);
    return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
}

// An empty result means that the file loaded. Exceptions other than Error are not caught, so they
// fail the calling test.
std::string ErrorOf(const std::string& bytes) {
    try {
        Model::Parse(bytes, "models/odd.glb");
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// Holds for vectors of any size. A distance that is not a number compares false, so it fails too.
MATCHER_P(IsNear, expected, "") { return distance(arg, expected) < 1e-3f; }

TEST(ModelImport, TakesNodesIntoTheGamesSpace) {
    const auto model = Model::Parse(MakeGlb(kSampleJson), "sample");
    // Parents come before children, so the file's order 1, 0, 2 becomes 0, 1, 2 here.
    ASSERT_EQ(model->nodes.size(), 3u);
    const ModelNode& root = model->nodes[0];
    EXPECT_EQ(root.name, "Node1");
    // The matrix moves by (1, 2, 3), and x changes its sign.
    EXPECT_THAT(root.position, IsNear(Vec3(-1, 2, 3)));
    EXPECT_THAT(root.scale, IsNear(Vec3(2)));
    // The matrix turns z towards +x, which is -kRight once mirrored.
    EXPECT_THAT(root.rotation * kForward, IsNear(-kRight));
    // A slash in a name becomes an underscore, and the second node of the same name gets a number.
    EXPECT_EQ(model->nodes[1].name, "a_b");
    EXPECT_EQ(model->nodes[2].name, "a_b_2");
    EXPECT_EQ(model->nodes[2].parent, 0);
    EXPECT_THAT(model->skins[0].jointNodes, ElementsAre(2));
    EXPECT_EQ(model->images[model->materials[0].image], "abcd");
}

TEST(ModelImport, ResolvesEveryWayOfStoringVertices) {
    const auto model = Model::Parse(MakeGlb(kSampleJson), "sample");
    const MeshPart& part = model->meshes[0]->parts[0];
    EXPECT_THAT(part.positions[3], IsNear(Vec3(-1, 1, 0)));
    EXPECT_THAT(part.colors[0], IsNear(Vec4(1, 0, 0.2f, 1)));
    // The strip of 4 indices becomes 2 separate triangles.
    EXPECT_EQ(part.indices.size(), 6u);
    EXPECT_THAT(part.normals, testing::Each(IsNear(kForward)));
    EXPECT_THAT(part.weights[0], IsNear(Vec4(1, 0, 0, 0)));
    EXPECT_THAT(model->meshes[0]->shapeNames, ElementsAre("Smile"));
    // The accessor has no view of its own, so vertices are zero except the sparse one, whose x is
    // mirrored from 0.5.
    EXPECT_THAT(part.shapeOffsets[0], ElementsAre(kZero, kZero, Vec3(-0.5f, 0, 2), kZero));
}

TEST(ModelImport, SamplesCubicKeysAndMirrorsClips) {
    const auto model = Model::Parse(MakeGlb(kSampleJson), "sample");
    const ModelClip& clip = model->clips.at(0);
    EXPECT_EQ(clip.seconds, 1);

    const ClipChannel& move = clip.channels.at(0);
    // The file has two cubic keys. The import turns them into many plain ones, dense enough to
    // follow the curve.
    ASSERT_GT(move.times.size(), 10u);
    for (size_t key = 0; key < move.times.size(); ++key) {
        // With flat tangents the curve from 0 to 3 is 3 * smoothstep, mirrored to negative: at
        // time 0.5 it is -1.5. Three numbers belong to a key, x first.
        EXPECT_THAT(move.values.at(3 * key), FloatNear(-3 * glm::smoothstep(0.f, 1.f, move.times[key]), 1e-4f));
    }
    const std::vector<float>& turn = clip.channels.at(1).values;
    // Numbers 4 to 7 are the second key as x, y, z, w, while Quat takes w first. The stored 23170
    // / 32767 is 0.707, a quarter turn.
    EXPECT_THAT(Quat(turn[7], turn[4], turn[5], turn[6]) * kForward, IsNear(-kRight));
}

TEST(ModelImport, ABrokenFileIsRefusedByName) {
    // Each case swaps one text of the sample for a broken one. At sparse offset 10, for example,
    // the place is read from the upper half of the float 0.5, which is 0x3F00 or 16128, far beyond
    // 4 vertices.
    const struct {
        std::string sound, broken, reason;
    } cases[] = {
        {R"("asset")", R"(asset)", "not a valid"},
        {R"("VEC3", "count": 4})", R"("VEC3", "count": 5})", "past the end"},
        {R"("VEC3", "count": 4})", R"("VEC3", "count": 3})", "no vertex 3"},
        {R"("VEC3", "count": 4})", R"("VEC2", "count": 4})", "3 numbers"},
        {R"("byteOffset": 212)", R"("byteOffset": 21200)", "past the end"},
        {R"("POSITION": 0)", R"("POSITION": 99)", "no accessor 99"},
        {R"("children": [0, 2])", R"("children": [0, 2, 1])", "inside itself"},
        {R"("children": [0, 2])", R"("children": [0])", "not in the scene"},
        {R"("mesh": 0)", R"("mesh": 4)", "no mesh 4"},
        {R"("joints": [2])", R"("joints": [])", "no joint"},
        {R"("byteOffset": 4,)", R"("byteOffset": 10,)", "sparse"},
        {R"("VEC3", "count": 6)", R"("VEC3", "count": 5)", "for 2 keys"},
        {R"("bufferView": 2, "mimeType": "image/png")", R"("uri": "../../secret.png")", "not embedded"},
        {R"("scenes")", R"("extensionsRequired": ["EXT_odd"], "scenes")", "EXT_odd"},
    };
    for (const auto& [sound, broken, reason] : cases) {
        std::string json = kSampleJson;
        // Only the first occurrence changes, which for the VEC3 cases is the positions accessor.
        // If the sample no longer holds the text, replace throws, so a case cannot pass without
        // its damage.
        json.replace(json.find(sound), sound.size(), broken);
        EXPECT_THAT(ErrorOf(MakeGlb(json)), AllOf(StartsWith("models/odd.glb: "), HasSubstr(reason))) << broken;
    }
    SampleData data;
    // The JSON is sound here and the fault lies in the binary data alone.
    data.vertices[1].position.y = kInfinity;
    EXPECT_THAT(ErrorOf(MakeGlb(kSampleJson, data)), HasSubstr("not finite"));
    EXPECT_THAT(ErrorOf(""), StartsWith("models/odd.glb: "));
    // Cut off after 2000 bytes, the file is shorter than its header says.
    EXPECT_THAT(ErrorOf(MakeGlb(kSampleJson).substr(0, 2000)), StartsWith("models/odd.glb: "));
}

TEST(ModelImport, DamageAnywhereEitherLoadsOrIsRefused) {
    const std::string sound = MakeGlb(kSampleJson);
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (size_t place = 0; place < sound.size(); ++place) {
        std::string bytes = sound;
        // A digit is replaced by a digit, so the JSON mostly stays readable and the wrong counts,
        // offsets and indices get as far as the import's own checks.
        const bool digit = std::isdigit(static_cast<unsigned char>(bytes[place]));
        bytes[place] = static_cast<char>(digit ? '0' + random() % 10 : random());
        // Both outcomes are fine for a single byte. What must not happen is a crash or an
        // exception of another type.
        refused += !ErrorOf(bytes).empty();
    }
    EXPECT_GT(refused, 0);
}

/// A square flag in centimetres, on a bone that a clip slides three metres to the side.
struct FlagData {
    // The armature's scale of 0.01 makes these 2 by 2 metres about the origin.
    Vec3 positions[4] = {{-100, -100, 0}, {100, -100, 0}, {-100, 100, 0}, {100, 100, 0}};
    Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // All four corners hang fully on joint 1, the pole that the clip moves.
    std::uint16_t joints[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    Vec4 weights[4] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    // The second matrix undoes the pole's rest height of 50, so in the rest pose the corners stay
    // where they are listed.
    Mat4 inverseBinds[2] = {Mat4(1), ComposeMatrix({0, -50, 0}, kNoRotation, kOne)};
    float times[2] = {0, 1};
    // The pole slides by 300 centimetres, 3 metres after scaling, and keeps its height.
    Vec3 places[2] = {{0, 50, 0}, {300, 50, 0}};
};

/// The armature is scaled, the skinned node has a pose that must not count, and the picture is red above green.
const std::string kFlagJson = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 336}],
  "scenes": [{"nodes": [0, 3]}],
  "nodes": [{"name": "Rig.001", "scale": [0.01, 0.01, 0.01], "children": [1]}, {"name": "rig:Root", "children": [2]},
            {"name": "rig:Pole", "translation": [0, 50, 0]}, {"mesh": 0, "skin": 0, "translation": [0, 900, 0]}],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
  "meshes": [{"primitives": [{"mode": 5, "material": 0,
      "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
  "extensionsUsed": ["KHR_materials_unlit"],
  "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}, "extensions": {"KHR_materials_unlit": {}}}],
  "textures": [{"source": 0}],
  "images": [{"uri":
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAECAIAAADAusJtAAAAEUlEQVR42mP4z8DAAMIMEAYAIe4D/XJRkaEAAAAASUVORK5CYII="}],
  "animations": [{"name": "Rig|Take 1", "samplers": [{"input": 5, "output": 6}],
      "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
  "bufferViews": [{"buffer": 0, "byteLength": 336}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "VEC2", "count": 4},
    {"bufferView": 0, "byteOffset": 80, "componentType": 5123, "type": "VEC4", "count": 4},
    {"bufferView": 0, "byteOffset": 112, "componentType": 5126, "type": "VEC4", "count": 4},
    {"bufferView": 0, "byteOffset": 176, "componentType": 5126, "type": "MAT4", "count": 2},
    {"bufferView": 0, "byteOffset": 304, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 312, "componentType": 5126, "type": "VEC3", "count": 2}]})";

using ForeignModel = GameTest;

TEST_F(ForeignModel, IsDrawnWithItsOwnPictureAndPlaysItsOwnClip) {
    // The file must be in place before the folder is added, and both before the scene asks for the
    // model.
    Files::Write(options.dataFolder / "models/flag.glb", MakeGlb(kFlagJson, FlagData()));
    ContentFiles::AddFolder(options.dataFolder);
    ContentFiles::AddYaml("data/flag.yaml", "AnimatorController: {states: {Slide: {clip: Rig|Take 1}}}");
    LoadYaml(R"(
- Camera: {backdrop: Color, backdropColor: "#0000ff"}
- {model: flag, at: [0, 0, 6], turn: 180, Animator: {controller: flag}})");
    const auto colorAt = [this](float x, float y) {
        // Captures a new frame on each call, so the colour is that of the present moment.
        const FramePixels frame = Capture();
        const glm::ivec2 pixel = Camera::GetMain()->WorldToScreen({x, y, 6});
        const auto* bytes =
            &frame.rgba.at(4 * static_cast<size_t>((frame.size.y - 1 - pixel.y) * frame.size.x + pixel.x));
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.f;
    };
    const Vec3 red(1, 0, 0), green(0, 1, 0), backdrop(0, 0, 1);

    // The tolerance of 0.001 is finer than one colour step of 1 / 255, so the bytes must match
    // exactly. That works because the material is unlit.
    EXPECT_THAT(colorAt(0, 0.5f), IsNear(red));
    EXPECT_THAT(colorAt(0, -0.5f), IsNear(green));
    // The clip ends after 1 second and does not loop, so the flag rests at its last place. The
    // slide to +3 is mirrored to -3 by the import and turned back to +3 by the model's 180
    // degrees. The flag then spans x from 2 to 4, leaving the backdrop at 0.
    RunSeconds(1.5f);
    EXPECT_THAT(colorAt(0, 0.5f), IsNear(backdrop));
    EXPECT_THAT(colorAt(3, 0.5f), IsNear(red));
}

}  // namespace
}  // namespace fennick
