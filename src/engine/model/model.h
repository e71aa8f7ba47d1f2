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

struct Mesh : Tracked {
    std::vector<MeshPart> parts;
    std::vector<std::string> shapeNames;
    Bounds bounds;
};

struct ModelNode {
    std::string name;
    /// Parents come before their children; -1 for a root.
    int parent = -1;
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    int mesh = -1;
    int skin = -1;
};

struct Skin {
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

struct ModelClip {
    std::string name;
    float seconds = 0;
    std::vector<ClipChannel> channels;
};

/// What a file content/models/<address>.glb holds.
class Model : public Asset {
public:
    static std::unique_ptr<Model> Load(const std::string& address);

    std::vector<ModelNode> nodes;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<Skin> skins;
    std::vector<ModelClip> clips;
};

}  // namespace fennick
