/*
 * Builds a mesh from a glTF mesh, with one part for each primitive that has triangles and
 * positions. ImportPart reads the positions first, because their count is what every other vertex
 * attribute must match. Positions, normals and shape offsets are mirrored into our handedness, and
 * ReadTriangles turns the triangles round to suit. NameShapes runs after all parts are there and
 * gives them equally long lists of shapes.
 */
#include <numeric>

#include "engine/model/gltf.h"

namespace fennick::Gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Empty when the attribute is not there.
template <class T>
std::vector<T> ReadAttribute(const File& file, const Attributes& attributes, const std::string& name, size_t count) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<T> values = Read<T>(file, found->second);
    // So a list of attributes is either empty or has one value for each vertex.
    if (values.size() != count) throw Error("{} has {} values for {} vertices", name, values.size(), count);
    return values;
}

void Mirror(std::vector<Vec3>& vectors) {
    for (Vec3& v : vectors) v = Mirrored(v);
}

// Colours may have three numbers or four. Those with three get an alpha of 1.
std::vector<Vec4> ReadColors(const File& file, const Attributes& attributes, size_t count) {
    const auto found = attributes.find("COLOR_0");
    if (found == attributes.end() || GetWidth(file, found->second) == 4) {
        return ReadAttribute<Vec4>(file, attributes, "COLOR_0", count);
    }
    std::vector<Vec4> colors;
    for (const Vec3& color : ReadAttribute<Vec3>(file, attributes, "COLOR_0", count)) colors.emplace_back(color, 1);
    return colors;
}

void ReadSkinning(const File& file, const Attributes& attributes, MeshPart& part) {
    constexpr float kLastJoint = 255;
    const std::vector<Vec4> joints = ReadAttribute<Vec4>(file, attributes, "JOINTS_0", part.positions.size());
    part.weights = ReadAttribute<Vec4>(file, attributes, "WEIGHTS_0", part.positions.size());
    // ReadAttribute leaves each list empty or full, so different sizes mean that one of the two is
    // absent.
    if (joints.size() != part.weights.size()) throw Error("a mesh has only one of joints and weights");
    for (size_t i = 0; i < joints.size(); ++i) {
        // Joints are stored as bytes below, so a larger index would wrap round to another joint.
        if (glm::clamp(joints[i], 0.f, kLastJoint) != joints[i]) throw Error("a skin may have 256 joints at most");
        Vec4& weights = part.weights[i] = glm::max(part.weights[i], 0.f);
        const float total = dot(weights, Vec4(1));
        // Makes the weights add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A vertex
        // without any weight follows its first joint fully, instead of dividing by zero.
        weights = total > 0 ? weights / total : Vec4(1, 0, 0, 0);
        // Some tools leave anything in a joint that has no weight.
        part.joints.emplace_back(joints[i] * glm::sign(weights));
    }
}

// Turns lists, strips and fans into separate triangles, three indices for each. A primitive
// without indices uses its vertices in the order they are stored.
std::vector<std::uint32_t> ReadTriangles(const File& file, const tinygltf::Primitive& source, size_t vertexCount) {
    std::vector<std::uint32_t> order;
    if (source.indices < 0) {
        order.resize(vertexCount);
        std::iota(order.begin(), order.end(), 0);
    } else {
        for (const float index : Read<float>(file, source.indices)) {
            if (index < 0 || index >= static_cast<float>(vertexCount)) throw Error("there is no vertex {}", index);
            order.push_back(static_cast<std::uint32_t>(index));
        }
    }
    const bool separate = source.mode == TINYGLTF_MODE_TRIANGLES;
    if (separate && order.size() % 3 != 0) throw Error("{} indices do not make whole triangles", order.size());

    std::vector<std::uint32_t> triangles;
    // A strip or fan moves on by one vertex for each triangle. Adding to `i`, not subtracting from
    // the size, lets fewer than three indices give no triangle.
    for (size_t i = 0; i + 2 < order.size(); i += separate ? 3 : 1) {
        // The strip 0 1 2 3 gives (0, 2, 1) and (1, 2, 3). The same order as a fan gives (0, 2, 1)
        // and (0, 3, 2).
        std::array corners{order[source.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i], order[i + 1], order[i + 2]};
        // Mirroring turns every triangle round, and a strip has every other one turned already.
        if (source.mode != TINYGLTF_MODE_TRIANGLE_STRIP || i % 2 == 0) std::swap(corners[1], corners[2]);
        triangles.insert(triangles.end(), corners.begin(), corners.end());
    }
    return triangles;
}

/// Smooth where triangles share a vertex, and flat where they do not.
std::vector<Vec3> ComputeNormals(const MeshPart& part) {
    std::vector<Vec3> normals(part.positions.size());
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const auto corner = [&](int k) { return part.positions[part.indices[i + k]]; };
        // Left at its full length, which grows with the triangle's area, so large triangles count
        // for more in a shared normal. ImportPart normalises the sum.
        const Vec3 face = cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int k = 0; k < 3; ++k) normals[part.indices[i + k]] += face;
    }
    return normals;
}

MeshPart ImportPart(const File& file, const tinygltf::Primitive& source) {
    MeshPart part;
    part.positions = Read<Vec3>(file, source.attributes.at("POSITION"));
    Mirror(part.positions);
    const size_t count = part.positions.size();
    part.indices = ReadTriangles(file, source, count);

    part.normals = ReadAttribute<Vec3>(file, source.attributes, "NORMAL", count);
    Mirror(part.normals);
    // Comes after the mirroring, because these normals are made from mirrored positions and turned
    // triangles and so already face the right way.
    if (part.normals.empty()) part.normals = ComputeNormals(part);
    // A vertex that no triangle uses, or only triangles without area, has a zero normal, which
    // cannot be normalised.
    for (Vec3& normal : part.normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : kUp;

    int uvSet = 0;
    bool opaque = true;
    if (source.material >= 0) {
        const tinygltf::Material& material = Item(file.materials, source.material, "material");
        opaque = !IsBlended(material);
        // The base colour texture chooses the UV set: a texCoord of 1 reads TEXCOORD_1. A part
        // without a material uses set 0.
        uvSet = material.pbrMetallicRoughness.baseColorTexture.texCoord;
        part.material = source.material;
    }
    part.uvs = ReadAttribute<Vec2>(file, source.attributes, fmt::format("TEXCOORD_{}", uvSet), count);
    part.colors = ReadColors(file, source.attributes, count);
    // The alpha of an opaque material has no meaning in glTF, so it must not reach the part.
    for (Vec4& color : part.colors) color.a = opaque ? 1 : color.a;
    ReadSkinning(file, source.attributes, part);

    for (const Attributes& target : source.targets) {
        std::vector<Vec3> offsets = ReadAttribute<Vec3>(file, target, "POSITION", count);
        Mirror(offsets);
        // A shape that leaves this part alone is kept as an empty list, so that the later shapes
        // keep their indices.
        const bool moves = std::ranges::any_of(offsets, [](Vec3 offset) { return offset != kZero; });
        part.shapeOffsets.push_back(moves ? std::move(offsets) : std::vector<Vec3>());
    }
    return part;
}

void NameShapes(const tinygltf::Mesh& source, Mesh& mesh) {
    size_t count = 0;
    for (const tinygltf::Primitive& primitive : source.primitives) count = std::max(count, primitive.targets.size());
    // Primitives may differ in how many shapes they have. Padding with empty lists lets one shape
    // index serve all parts.
    for (MeshPart& part : mesh.parts) part.shapeOffsets.resize(count);

    const tinygltf::Value names =
        source.extras.Has("targetNames") ? source.extras.Get("targetNames") : tinygltf::Value();
    for (size_t i = 0; i < count; ++i) {
        // Names are optional extra data, so a list that is short, or an entry that is not text,
        // falls back to the shape's number, such as Shape2.
        const bool named = i < names.ArrayLen() && names.Get(static_cast<int>(i)).IsString();
        mesh.shapeNames.push_back(named ? names.Get(static_cast<int>(i)).Get<std::string>()
                                        : fmt::format("Shape{}", i));
        mesh.defaultShapeWeights.push_back(i < source.weights.size() ? static_cast<float>(source.weights[i]) : 0);
    }
}

}  // namespace

std::unique_ptr<Mesh> ImportMesh(const File& file, const tinygltf::Mesh& source) {
    auto mesh = std::make_unique<Mesh>();
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // The modes from triangles to fan are consecutive. Points and lines lie below them and are
        // skipped.
        const bool surface = primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN;
        if (!surface || !primitive.attributes.contains("POSITION")) continue;
        mesh->parts.push_back(ImportPart(file, primitive));
        for (const Vec3& position : mesh->parts.back().positions) mesh->bounds.Include(position);
    }
    NameShapes(source, *mesh);
    return mesh;
}

}  // namespace fennick::Gltf
