#pragma once

#include <optional>

#include "engine/model/model.h"
#include "engine/render/draw/gl.h"

namespace fennick {

/// The side of a vertex that bones and blend shapes change.
struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
};

/// One mesh part in GL's hands, for drawing it by itself.
class GpuPart {
public:
    explicit GpuPart(const MeshPart& part);

    /// Binds the part with a buffer of `ShapeVertex`: one of its own two, or a posed copy.
    void Bind(GLuint shape);
    GLuint GetRestShape() const { return restShape; }
    /// Has one normal wherever vertices meet, so that it does not crack along sharp edges when it is swollen.
    GLuint GetHullShape();

private:
    const MeshPart& part;
    GlVertexArray array;
    GlBuffer restShape;
    GlBuffer paint;
    GlBuffer indices;
    std::optional<GlBuffer> hullShape;
    GLuint boundShape = 0;
};

/// What all the renderers of one mesh share.
class GpuMesh {
public:
    explicit GpuMesh(Mesh& source);

    /// Made on first use: a mesh that is only ever batched never needs them.
    GpuPart& GetPart(int index);

    const Ref<Mesh> mesh;
    /// For each part, the corners of the triangles that are worth hiding other things behind. All are empty unless the
    /// mesh is as large as a door.
    std::vector<std::vector<Vec3>> occluders;

private:
    std::vector<std::optional<GpuPart>> parts;
};

/// White where the part has none.
inline Vec4 GetVertexColor(const MeshPart& part, size_t vertex) {
    return part.colors.empty() ? Vec4(1) : glm::clamp(part.colors[vertex], 0.f, 1.f);
}

inline Vec2 GetVertexUv(const MeshPart& part, size_t vertex) { return part.uvs.empty() ? Vec2(0) : part.uvs[vertex]; }

}  // namespace fennick
