/*
 * Puts mesh parts into GL buffers and picks the triangles that may hide other things. A part keeps
 * its vertices in two streams: the paint, attached once in the constructor, and the shape, which
 * Bind swaps between rest, hull and posed buffers. GpuMesh chooses occluders for all parts at the
 * start, but builds a GpuPart only when GetPart first needs it.
 */
#include "engine/render/draw/gpu_mesh.h"

#include <glm/gtx/hash.hpp>

namespace fennick {
namespace {

struct PaintVertex {
    Vec4 color;
    Vec2 uv;
};

/// A mesh hides others only when it is this large both ways, in units.
constexpr float kLeastOccluderSize = 2.5f;
/// A part of up to this many triangles counts whole, because leaving out its slivers would leave holes in a wall.
constexpr size_t kSimplePartTriangles = 128;
constexpr float kLeastOccluderArea = 0.5f;

std::vector<Vec3> ChooseOccluders(const MeshPart& part) {
    // There are three indices to a triangle, so the limit is 384 indices.
    const bool simple = part.indices.size() <= 3 * kSimplePartTriangles;
    std::vector<Vec3> corners;
    for (size_t i = 0; i < part.indices.size(); i += 3) {
        const auto at = [&](int k) { return part.positions[part.indices[i + k]]; };
        // Half the length of the cross product is the area: a right triangle with legs of 1 and 1
        // has 0.5 and just counts.
        if (simple || length(cross(at(1) - at(0), at(2) - at(0))) / 2 >= kLeastOccluderArea) {
            corners.insert(corners.end(), {at(0), at(1), at(2)});
        }
    }
    return corners;
}

}  // namespace

GpuPart::GpuPart(const MeshPart& part) : part(part) {
    std::vector<ShapeVertex> shapeVertices;
    std::vector<PaintVertex> paintVertices;
    for (size_t i = 0; i < part.positions.size(); ++i) {
        shapeVertices.push_back({part.positions[i], part.normals[i]});
        paintVertices.push_back({GetVertexColor(part, i), GetVertexUv(part, i)});
    }
    glBindVertexArray(array);
    Upload(GL_ARRAY_BUFFER, restShape, shapeVertices, GL_STATIC_DRAW);
    // The vertex array records this binding, so it must already be bound here.
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, part.indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, paint, paintVertices, GL_STATIC_DRAW);
    Feed(Attribute::Color, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, color));
    Feed(Attribute::Uv, 2, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, uv));
}

void GpuPart::Bind(GLuint shape) {
    glBindVertexArray(array);
    // Only the rest shape following itself can skip the setup below. Any other shape is attached
    // again on each call.
    if (std::exchange(boundShape, shape) == restShape && shape == restShape) return;
    glBindBuffer(GL_ARRAY_BUFFER, shape);
    Feed(Attribute::Position, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    Feed(Attribute::Normal, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
}

GLuint GpuPart::GetHullShape() {
    if (hullShape) return *hullShape;
    std::unordered_map<Vec3, Vec3> shared;
    // Normals are summed wherever positions are exactly equal, and the sum is not normalised: (1,
    // 0, 0) and (0, 1, 0) give both vertices (1, 1, 0).
    for (size_t i = 0; i < part.normals.size(); ++i) shared[part.positions[i]] += part.normals[i];
    std::vector<ShapeVertex> vertices;
    for (const Vec3& position : part.positions) vertices.push_back({position, shared[position]});
    Upload(GL_ARRAY_BUFFER, hullShape.emplace(), vertices, GL_STATIC_DRAW);
    return *hullShape;
}

GpuMesh::GpuMesh(Mesh& source) : mesh(source), parts(source.parts.size()) {
    const Vec3 size = source.bounds.GetSize();
    // Two long sides are enough, so a 3 by 3 by 0.1 wall counts and a 3 by 1 by 1 beam does not.
    const bool large = std::ranges::count_if(std::array{size.x, size.y, size.z},
                                             [](float side) { return side >= kLeastOccluderSize; }) >= 2;
    for (const MeshPart& part : source.parts) occluders.push_back(large ? ChooseOccluders(part) : std::vector<Vec3>());
}

GpuPart& GpuMesh::GetPart(int index) {
    // The GpuPart keeps a reference to the mesh's own part, so the mesh's list of parts must not
    // be reallocated afterwards.
    if (!parts[index]) parts[index].emplace(mesh->parts[index]);
    return *parts[index];
}

}  // namespace fennick
