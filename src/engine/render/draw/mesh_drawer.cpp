/*
 * Turns lists of instances into draw calls. Collect picks the solid or the blended parts,
 * DrawOpaque and DrawBlended order them, and DrawInOrder sends each run from one batch to
 * DrawBatched and each loose piece to DrawAlone. Batched vertices are already lit and in the
 * world, so they use the plain shader, while loose pieces hand their matrices, light and finish to
 * the lit one. DrawSolid bypasses this and draws every part by itself in one colour.
 */
#include "engine/render/draw/mesh_drawer.h"

#include "engine/render/camera.h"

namespace fennick {
namespace {

void SetCulling(const View& view, bool twoSided, bool mirrored) {
    SetCapability(GL_CULL_FACE, !twoSided);
    // Mirroring and drawing to a texture each reverse the winding. With neither or both, front
    // faces are clockwise, and with just one they are counter-clockwise.
    glFrontFace(mirrored == view.camera.DrawsToTexture() ? GL_CW : GL_CCW);
}

}  // namespace

std::vector<MeshDrawer::Piece> MeshDrawer::Collect(Instances shown, bool blended) {
    std::vector<Piece> pieces;
    for (MeshInstance* instance : shown) {
        for (int index = 0; index < std::ssize(instance->parts); ++index) {
            const MeshInstance::Part& part = instance->parts[index];
            // A part with no opacity left is premultiplied to nothing, so it is dropped here.
            if (part.surface.IsBlended() == blended && part.finish.color.a > 0) pieces.push_back({instance, index});
        }
    }
    return pieces;
}

void MeshDrawer::DrawOpaque(const View& view, Instances shown) {
    std::vector<Piece> pieces = Collect(shown, false);
    // The batches come first, in the order of their nearest pieces. They have most of the pixels, which can then be
    // filled while the characters are being posed.
    const auto loose = std::stable_partition(pieces.begin(), pieces.end(), std::mem_fn(&Piece::GetBatch));
    for (auto rest = pieces.begin(); rest != loose;) {
        const Batch* batch = rest->GetBatch();
        // Pulls every piece of the leading batch forward and steps past them, so that each batch
        // becomes a single run: A, B, A, C turns into A, A, B, C. Being stable, it keeps near
        // before far within a batch.
        rest = std::stable_partition(rest, loose, [batch](const Piece& piece) { return piece.GetBatch() == batch; });
    }
    DrawInOrder(view, pieces);
}

void MeshDrawer::DrawBlended(const View& view, Instances shown) {
    std::vector<Piece> pieces = Collect(shown, true);
    // Blending needs the far pieces first, and the instances come from near to far.
    std::ranges::reverse(pieces);
    DrawInOrder(view, pieces);
}

void MeshDrawer::DrawInOrder(const View& view, std::span<const Piece> pieces) {
    for (auto first = pieces.begin(); first != pieces.end();) {
        if (const Batch* batch = first->GetBatch()) {
            // Only neighbours are merged, since reaching further would upset the order of
            // blending. A, A, a loose piece and A make three draws.
            const auto end =
                std::find_if(first, pieces.end(), [batch](const Piece& piece) { return piece.GetBatch() != batch; });
            DrawBatched(view, {first, end});
            first = end;
        } else {
            DrawAlone(view, *first++);
        }
    }
}

void MeshDrawer::DrawBatched(const View& view, std::span<const Piece> pieces) {
    // The index buffer uploaded below attaches to the vertex array bound at that time, so the
    // batch has to be bound first.
    pieces.front().GetBatch()->Bind();
    indices.clear();
    for (const Piece& piece : pieces) piece.GetPart().baked->AppendIndices(indices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);

    // The first piece can speak for the whole run, because the texture and the two-sided flag are
    // part of the batch's key.
    const Surface& surface = pieces.front().GetPart().surface;
    gpu.Use(Shading::Plain, surface.texture.Get()).Set(Uniform::ToClip, view.projection * view.worldToView);
    // Mirroring is not in the batch's key, so one batch may mix both kinds. MeshInstance::Bake
    // passes that flag to each BakedPart instead.
    SetCulling(view, surface.twoSided, false);
    gpu.DrawTriangles(indices.size());
}

void MeshDrawer::DrawAlone(const View& view, const Piece& piece) {
    MeshInstance& instance = *piece.instance;
    const auto& [surface, finish, baked] = piece.GetPart();
    instance.Bind(piece.index);

    const Shader& shader = gpu.Use(Shading::Lit, surface.texture.Get());
    shader.Set(Uniform::ToClip, view.projection * view.worldToView * instance.toWorld);
    shader.Set(Uniform::NormalToWorld, NormalMatrixOf(instance.toWorld));
    shader.Set(Uniform::Light, instances.GetLight().ToMatrix());
    shader.Set(Uniform::Color, finish.color);
    shader.Set(Uniform::Flash, finish.flash);
    shader.Set(Uniform::Glow, Vec2(finish.glow, finish.cover));
    shader.Set(Uniform::UvTransform, finish.uvTransform);
    SetCulling(view, surface.twoSided, instance.mirrored);
    gpu.DrawTriangles(instance.mesh.mesh->parts[piece.index].indices.size());
}

void MeshDrawer::DrawSolid(const View& view, Instances shown, const Mat4& worldToClip, Color color, Vec2 swell) {
    if (shown.empty()) return;
    const Shader& shader = gpu.Use(Shading::Solid);
    shader.Set(Uniform::Color, Premultiplied(color));
    shader.Set(Uniform::Swell, swell);
    // A swell on either axis brings in the hull shape and turns culling off.
    const bool swollen = swell != Vec2(0);
    for (MeshInstance* instance : shown) {
        shader.Set(Uniform::ToClip, worldToClip * instance->toWorld);
        for (int index = 0; index < std::ssize(instance->parts); ++index) {
            instance->Bind(index, swollen);
            SetCulling(view, swollen || instance->parts[index].surface.twoSided, instance->mirrored);
            gpu.DrawTriangles(instance->mesh.mesh->parts[index].indices.size());
        }
    }
}

}  // namespace fennick
