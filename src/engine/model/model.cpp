/*
 * Loads a binary glTF file into a Model that no longer depends on the file's bytes. Load reads the
 * content file, ParseFile has the library take it apart, and Import converts the pieces. Images,
 * materials and meshes keep their indices from the file, but nodes are renumbered, so ImportNodes
 * returns a table that skins and clips use to find theirs. Everything is mirrored in x on the way,
 * since glTF has the other handedness.
 */
#include "engine/model/model.h"

#include <glm/gtc/type_ptr.hpp>
#include <set>

#include "base/text.h"
#include "engine/content/content_files.h"
#include "engine/model/gltf.h"

namespace fennick {
namespace {

using Gltf::Item;

/// Keeps an image as it is stored. One in a buffer view is fetched later, because the library does not check its range.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

Gltf::File ParseFile(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncoded, nullptr);
    // A model stands alone: it cannot make the game read other files.
    parser.SetFsCallbacks({});
    // The library lets the binary chunk claim as many bytes too many as its header has.
    constexpr size_t kChunkHeaderSize = 8;
    std::vector<unsigned char> padded(bytes.begin(), bytes.end());
    padded.resize(bytes.size() + kChunkHeaderSize);
    Gltf::File file;
    std::string error, warning;
    // Gets the true size, without the padding, so the extra zeros are only room to read into and
    // never count as content.
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, padded.data(), static_cast<unsigned>(bytes.size()))) {
        throw Error("not a valid .glb file: {}", Trim(error));
    }
    // Only extensions that the file cannot do without are refused. Quantised meshes work because
    // accessors of any component type are read as floats, and ImportMaterial handles unlit
    // materials.
    for (const std::string& extension : file.extensionsRequired) {
        if (extension != "KHR_mesh_quantization" && extension != "KHR_materials_unlit") {
            throw Error("it needs the extension {}", extension);
        }
    }
    return file;
}

using Gltf::Mirrored;

// The mirror is its own inverse: the right one leads from our space to the file's, and the left
// one leads back. A translation of 2 along x becomes -2.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = ComposeMatrix(kZero, kNoRotation, Mirrored(kOne));
    return mirror * matrix * mirror;
}

// Returns `value` unchanged when the file leaves the property out. Otherwise the count must fit T
// exactly, such as 3 for a Vec3 and 16 for a Mat4.
template <class T>
T ReadProperty(const std::vector<double>& numbers, T value) {
    if (numbers.empty()) return value;
    if (numbers.size() != sizeof(T) / sizeof(float)) throw Error("a property has {} numbers", numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The library gives doubles, and one beyond this range would not fit in a float.
        if (std::abs(numbers[i]) > std::numeric_limits<float>::max()) throw Error("{} is too large", numbers[i]);
        glm::value_ptr(value)[i] = static_cast<float>(numbers[i]);
    }
    return value;
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.empty()) {
        // Read as a Vec4 because the file's order is x, y, z, w, while the Quat constructor takes
        // w first.
        const Vec4 turn = ReadProperty(source.rotation, Vec4(0, 0, 0, 1));
        node.position = Mirrored(ReadProperty(source.translation, kZero));
        node.rotation = Mirrored(glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)));
        // Scale is not mirrored, because stretching along an axis is the same in both directions.
        node.scale = ReadProperty(source.scale, kOne);
        return;
    }
    const Mat4 matrix = Mirrored(ReadProperty(source.matrix, Mat4(1)));
    const glm::mat3 axes(matrix);
    node.position = matrix[3];
    // Lengths cannot show a reflection, so a negative determinant puts the sign on x: axes of
    // length 2, 3 and 4 become a scale of (-2, 3, 4).
    node.scale = {length(axes[0]) * (glm::determinant(axes) < 0 ? -1 : 1), length(axes[1]), length(axes[2])};
    // Uses only the z and y axes, so the sign on x does not matter here. The lower limit avoids
    // dividing by zero when an axis is flattened.
    node.rotation = LookRotation(axes[2] / std::max(node.scale.z, 1e-20f), axes[1] / std::max(node.scale.y, 1e-20f));
}

std::vector<int> FindRoots(const Gltf::File& file) {
    // The library leaves the default scene at -1 when the file names none, and the first scene is
    // taken then.
    if (!file.scenes.empty()) return Item(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
    std::set<int> children;
    for (const tinygltf::Node& node : file.nodes) children.insert(node.children.begin(), node.children.end());
    std::vector<int> roots;
    for (int i = 0; i < std::ssize(file.nodes); ++i) {
        // Without scenes, the roots are the nodes that are nobody's child.
        if (!children.contains(i)) roots.push_back(i);
    }
    return roots;
}

// Makes a name that is unique in the model and has no slash. Two nodes called Arm become Arm and
// Arm_2, and the loop goes on counting if Arm_2 is taken as well. An empty name, or one of only
// dots and stars, becomes Node with its index.
std::string ChooseName(std::string wanted, int index, std::set<std::string>& taken) {
    std::ranges::replace(wanted, '/', '_');
    if (wanted.find_first_not_of(".*") == std::string::npos) wanted = fmt::format("Node{}", index);
    std::string name = wanted;
    for (int copy = 2; !taken.insert(name).second; ++copy) name = fmt::format("{}_{}", wanted, copy);
    return name;
}

/// Takes the nodes of the file's scene, depth first. Returns where each of the file's nodes went, or -1.
std::vector<int> ImportNodes(const Gltf::File& file, Model& model) {
    struct Pending {
        int source, parent;
    };
    // A stack of its own instead of recursion, so deep nesting cannot exhaust the call stack.
    std::vector<Pending> pending;
    const auto push = [&](const std::vector<int>& sources, int parent) {
        // Pushed in reverse, so that the first child is popped first and siblings keep their
        // order.
        for (auto source = sources.rbegin(); source != sources.rend(); ++source) pending.push_back({*source, parent});
    };
    std::vector<int> indices(file.nodes.size(), -1);
    std::set<std::string> names;
    for (push(FindRoots(file), -1); !pending.empty();) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        const tinygltf::Node& source = Item(file.nodes, index, "node");
        // This also ends the loop for a node inside itself, which would otherwise be pushed
        // forever.
        if (indices[index] >= 0) throw Error("node {} has two parents, or is inside itself", index);
        // A node is numbered before its children are pushed, so parents come before children in
        // the model. If node 0 has the children 2 and 1, they go to places 0, 1 and 2 in the order
        // 0, 2, 1.
        indices[index] = static_cast<int>(model.nodes.size());

        ModelNode node{.name = ChooseName(source.name, index, names), .parent = parent};
        ReadPose(source, node);
        // A skin is taken only together with a mesh, because CheckSkinning looks up the node's
        // mesh without a check.
        if (source.mesh >= 0 && Item(model.meshes, source.mesh, "mesh")) {
            node.mesh = source.mesh;
            node.skin = std::max(source.skin, -1);
        }
        model.nodes.push_back(std::move(node));
        push(source.children, indices[index]);
    }
    return indices;
}

ModelSkin ImportSkin(const Gltf::File& file, const tinygltf::Skin& source, const std::vector<int>& nodeIndices) {
    ModelSkin skin;
    // A joint outside the scene becomes -1 here. CheckSkinning refuses it, but only when a node
    // uses the skin.
    for (const int joint : source.joints) skin.jointNodes.push_back(Item(nodeIndices, joint, "node"));
    if (source.inverseBindMatrices >= 0) {
        skin.inverseBindMatrices = Gltf::Read<Mat4>(file, source.inverseBindMatrices);
        if (skin.inverseBindMatrices.size() < source.joints.size()) throw Error("a skin has too few bind matrices");
    }
    // Cuts off surplus matrices, and fills in identities when the skin has none, so there is
    // exactly one for each joint.
    skin.inverseBindMatrices.resize(source.joints.size(), Mat4(1));
    for (Mat4& matrix : skin.inverseBindMatrices) matrix = Mirrored(matrix);
    return skin;
}

void CheckSkinning(const Model& model, const ModelNode& node) {
    const std::vector<int>& bones = Item(model.skins, node.skin, "skin").jointNodes;
    if (std::ranges::count(bones, -1) > 0) throw Error("a joint of {} is not in the scene", node.name);
    for (const MeshPart& part : model.meshes[node.mesh]->parts) {
        if (part.joints.empty()) throw Error("{} has a skin but no joints", node.name);
        for (const glm::u8vec4& joints : part.joints) {
            // The largest of the four stands for all of them. ReadSkinning has set joints without
            // weight to 0, so leftovers in unused places cannot fail here.
            Item(bones, std::max({joints.x, joints.y, joints.z, joints.w}), "joint");
        }
    }
}

ModelMaterial ImportMaterial(const Gltf::File& file, const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    ModelMaterial material{.name = source.name,
                           .baseColor = ReadProperty(surface.baseColorFactor, Vec4(1)),
                           .blended = Gltf::IsBlended(source),
                           .twoSided = source.doubleSided};
    // Only a blended material may be see-through, so the alpha in the file is dropped.
    if (!material.blended) material.baseColor.a = 1;

    const Vec3 emission = ReadProperty(source.emissiveFactor, kZero);
    // The brightest channel counts: an emission of (0.2, 0.6, 0.1) glows at 0.6. With an emissive
    // texture the factor alone does not say what glows, so it is left out.
    if (source.emissiveTexture.index < 0) material.glow = Clamp01(std::max({emission.r, emission.g, emission.b}));
    if (source.extensions.contains("KHR_materials_unlit")) material.glow = 1;

    if (surface.baseColorTexture.index >= 0) {
        material.image = Item(file.textures, surface.baseColorTexture.index, "texture").source;
        const tinygltf::Image& image = Item(file.images, material.image, "image");
        // An image has to be in a buffer view or have had its bytes kept by KeepEncoded. One that
        // only names another file has neither.
        if (image.bufferView < 0 && image.image.empty()) throw Error("the image '{}' is not embedded", image.uri);
    }
    return material;
}

std::unique_ptr<Model> Import(const Gltf::File& file) {
    auto model = std::make_unique<Model>();
    for (const tinygltf::Image& image : file.images) {
        const auto bytes = image.bufferView < 0 ? std::span(image.image) : Gltf::ReadBytes(file, image.bufferView);
        model->images.emplace_back(bytes.begin(), bytes.end());
    }
    for (const auto& material : file.materials) model->materials.push_back(ImportMaterial(file, material));
    for (const auto& mesh : file.meshes) model->meshes.push_back(Gltf::ImportMesh(file, mesh));
    // Needs the meshes, which it checks the nodes against. Skins and clips come later because they
    // need its table, and clips also need each node's mesh to count its shapes.
    const std::vector<int> nodeIndices = ImportNodes(file, *model);
    for (const auto& skin : file.skins) model->skins.push_back(ImportSkin(file, skin, nodeIndices));
    for (const ModelNode& node : model->nodes) {
        if (node.skin >= 0) CheckSkinning(*model, node);
    }
    for (const auto& clip : file.animations) model->clips.push_back(Gltf::ImportClip(file, clip, *model, nodeIndices));
    return model;
}

}  // namespace

std::unique_ptr<Model> Model::Load(const std::string& address) {
    const std::string file = "models/" + address + ".glb";
    return Parse(ContentFiles::ReadBytes(file), file);
}

std::unique_ptr<Model> Model::Parse(std::string_view bytes, const std::string& fileName) {
    try {
        return Import(ParseFile(bytes));
    } catch (const std::exception& error) {
        // Adds the file's name, which the steps inside do not know, to whatever they threw.
        throw Error("{}: {}", fileName, error.what());
    }
}

}  // namespace fennick
