/*
 * Draws a flat mesh run by run, in the order in which the runs were added. The colours are first
 * converted to premultiplied bytes, then vertices and indices are uploaded once for the whole
 * mesh, and each run is drawn from them with its own texture and clip.
 */
#include "engine/render/draw/flat_drawer.h"

#include "engine/render/texture.h"

namespace fennick {
namespace {

void SetScissor(const std::optional<Rect>& clip) {
    constexpr float kFarthestPixel = 16384;
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Clamping comes first, so that a huge edge still fits an integer. Edges are rounded rather
    // than sizes, so neighbouring clips meet: 10.4 to 20.6 starts at 10 and is 11 wide.
    const glm::ivec2 min = glm::round(glm::clamp(clip->min, 0.f, kFarthestPixel));
    const glm::ivec2 max = glm::round(glm::clamp(clip->max, 0.f, kFarthestPixel));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

FlatDrawer::FlatDrawer(Gpu& gpu) : gpu(gpu) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PlainVertex::FeedAttributes();
}

void FlatDrawer::Draw(const FlatMesh& mesh, const Mat4& toClip) {
    if (mesh.GetRuns().empty()) return;
    vertices.resize(mesh.GetVertices().size());
    for (const FlatMesh::Run& run : mesh.GetRuns()) {
        // Each triangle and quad starts with its first vertex and ends with its last.
        const std::span indices = std::span(mesh.GetIndices()).subspan(run.firstIndex, run.indexCount);
        for (std::uint32_t i = indices.front(); i <= indices.back(); ++i) {
            const FlatVertex& given = mesh.GetVertices()[i];
            // The blend mode goes into the colour, so alpha and additive runs can share one GL
            // blend function.
            vertices[i] = {given.position, ToBytes(Premultiplied(given.color, run.blend == FlatBlend::Additive)),
                           given.uv};
        }
    }
    glBindVertexArray(array);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    // The vertex array records the index buffer's binding, so it has to be bound before this.
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, mesh.GetIndices(), GL_STREAM_DRAW);

    std::vector<const Texture*> textures;
    for (const FlatMesh::Run& run : mesh.GetRuns()) textures.push_back(run.texture);
    Texture::DecodeTogether(textures);

    glDisable(GL_CULL_FACE);
    for (const FlatMesh::Run& run : mesh.GetRuns()) {
        gpu.Use(Shading::Plain, run.texture, Wrap::Clamp).Set(Uniform::ToClip, toClip);
        SetScissor(run.clip);
        gpu.DrawTriangles(run.indexCount, run.firstIndex);
    }
    // A scissor left on would also cut later clears.
    SetScissor(std::nullopt);
}

}  // namespace fennick
