#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/assets.h"

namespace fennick {

/// Triangles that share one material. Everything here is already in the game's left-handed space.
struct MeshPart {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// Each of these four is empty when the file has none. Colours are linear.
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    /// cross(b - a, c - a) points outwards.
    std::vector<std::uint32_t> indices;
    /// For each of the mesh's blend shapes, an offset for each vertex; empty where the shape leaves this part alone.
    std::vector<std::vector<Vec3>> shapeOffsets;
    /// Into the model's materials; -1 for the default.
    int material = -1;
};

/// The parts that one node shows.
struct Mesh : Tracked {
    std::vector<MeshPart> parts;
    std::vector<std::string> shapeNames;
    /// One for each shape.
    std::vector<float> defaultShapeWeights;
    Bounds bounds;
};

/// A surface as the file describes it. Colours are linear.
struct ModelMaterial {
    std::string name;
    Vec4 baseColor{1};
    /// How much of its own colour the surface gives off; at 1 the light makes no difference.
    float glow = 0;
    bool blended = false;
    bool twoSided = false;
    /// Into the model's images, or -1.
    int image = -1;
};

/// One object of the model, with its pose at rest relative to its parent.
struct ModelNode {
    /// Never empty, unique in the model, and free of slashes.
    std::string name;
    /// Parents come before their children; -1 for a root.
    int parent = -1;
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    int mesh = -1;
    int skin = -1;
};

/// The bones that a part's `joints` count through. There is one matrix for each.
struct ModelSkin {
    std::vector<int> jointNodes;
    std::vector<Mat4> inverseBindMatrices;
};

/// The keys of one property of one node.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale, ShapeWeights };

    int node = 0;
    Property property = Property::Position;
    /// Holds each key until the next; otherwise keys blend linearly (cubic curves are sampled on import).
    bool stepped = false;
    std::vector<float> times;
    /// For each key in turn: x y z, x y z w, or one weight for each blend shape.
    std::vector<float> values;
};

/// One named animation.
struct ModelClip {
    std::string name;
    float seconds = 0;
    std::vector<ClipChannel> channels;
};

/// What a file content/models/<address>.glb holds.
class Model : public Asset {
public:
    static std::unique_ptr<Model> Load(const std::string& address);
    /// Raises an error that starts with `fileName` when the bytes are not a sound binary glTF file.
    static std::unique_ptr<Model> Parse(std::string_view bytes, const std::string& fileName);

    std::vector<ModelNode> nodes;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<ModelSkin> skins;
    std::vector<ModelClip> clips;
    std::vector<ModelMaterial> materials;
    /// PNG or JPEG files, not yet decoded.
    std::vector<std::string> images;
};

}  // namespace fennick
