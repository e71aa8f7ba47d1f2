/*
 * Tracks how one renderer looks and stands, and decides whether its parts go into batches or are
 * drawn alone. Update comes first in a frame: it rereads the look when needed, then the pose, and
 * bakes lit vertices in world space once a rigid renderer has rested long enough. For an instance
 * outside the batches, Bind then chooses the rest shape, the hull or the posed buffers that Pose
 * fills on demand.
 */
#include "engine/render/draw/mesh_instance.h"

#include "engine/render/draw/posing.h"
#include "engine/render/skeleton.h"
#include "engine/scene/time.h"

namespace fennick {
namespace {

/// How long a renderer must have been still to join a batch.
constexpr int kRestFrames = 30;
/// The side of the cube that one batch covers, in units.
constexpr float kCellSize = 40;

}  // namespace

MeshInstance::MeshInstance(MeshRenderer& renderer, GpuMesh& mesh) : renderer(renderer), mesh(mesh) {}

void MeshInstance::Update(const Light& light, bool lightChanged, Batches& batches) {
    const bool changed = revision != renderer->GetRevision();
    // Baked vertices contain both the placement and the light, so they stay valid until the
    // revision or the light changes.
    if (batched && !changed && !lightChanged) return;

    const int frame = Time::GetFrame();
    // A static renderer is backdated when first seen: in frame 100 it gets 70, which meets the 30
    // frames of rest at once. After a later change it waits like any other.
    if (changed) changedInFrame = revision < 0 && renderer->Object().IsStatic() ? frame - kRestFrames : frame;
    // Rereading the look also discards the baked parts, which a change of light has made stale.
    // Loose parts can stay, as they get the light at each draw.
    if (changed || batched) ReadLook();
    ReadPose();
    revision = renderer->GetRevision();

    const bool rigid = boneMatrices.empty() && mesh.mesh->shapeNames.empty();
    batched = rigid && frame - changedInFrame >= kRestFrames;
    if (batched) Bake(light, batches);
}

void MeshInstance::ReadLook() {
    layer = renderer->Object().GetLayer();
    occludes = false;
    parts.clear();
    for (int slot = 0; slot < renderer->GetSlotCount(); ++slot) {
        const Surface surface = renderer->GetSurface(slot);
        parts.push_back({surface, Finish(surface)});
        // Slots and mesh parts share their indices, and a single solid part with occluders is
        // enough.
        occludes |= !surface.IsBlended() && !mesh.occluders[slot].empty();
    }
}

void MeshInstance::ReadPose() {
    posed = false;
    boneMatrices.clear();
    const Skeleton* skeleton = renderer->GetSkeleton();
    toWorld = renderer->Object().GetDrawMatrix();
    // An odd number of mirrored axes makes the determinant negative: scales of (-1, 1, 1) do, and
    // (-1, -1, 1) do not.
    mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    // Occluders are taken from the rest positions, which a deformed mesh may have left. This must
    // follow ReadLook, which sets the flag.
    if (!mesh.mesh->shapeNames.empty() || skeleton) occludes = false;
    if (!skeleton) {
        bounds = mesh.mesh->bounds.Transformed(toWorld);
        return;
    }
    bounds = {};
    for (size_t i = 0; i < renderer->bones.size(); ++i) {
        // A missing bone falls back on the renderer's own matrix, so toWorld is replaced only
        // after the loop.
        const Mat4 bone = renderer->bones[i] ? renderer->bones[i]->GetDrawMatrix() : toWorld;
        boneMatrices.push_back(bone * skeleton->inverseBindMatrices[i]);
        bounds.Include(skeleton->boneBounds[i].Transformed(bone));
    }
    toWorld = Mat4(1);
}

void MeshInstance::Bake(const Light& light, Batches& batches) {
    const glm::mat3 normalToWorld = NormalMatrixOf(toWorld);
    for (size_t index = 0; index < parts.size(); ++index) {
        const MeshPart& source = mesh.mesh->parts[index];
        auto& [surface, finish, baked] = parts[index];
        std::vector<PlainVertex> vertices(source.positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vec3 normal = Normalized(normalToWorld * source.normals[i]);
            vertices[i] = {toWorld * Vec4(source.positions[i], 1),
                           ToBytes(LightVertex(light, finish, GetVertexColor(source, i), normal)),
                           GetVertexUv(source, i) * surface.uvScale + surface.uvOffset};
        }
        // Blended parts are few and are drawn strictly from far to near, which cells would only break up.
        const bool blended = surface.IsBlended();
        // Rounding centres the cells on multiples of 40: a centre at 19 falls in cell 0, and one
        // at 21 in cell 1.
        const glm::ivec3 cell = blended ? kZero : glm::round(bounds.GetCenter() / kCellSize);
        Batch& batch = batches[{{cell.x, cell.y, cell.z},
                                surface.texture.Get(),
                                blended,
                                surface.twoSided,
                                blended || renderer->Object().IsStatic()}];
        baked = std::make_unique<BakedPart>(batch, std::move(vertices), source.indices, mirrored);
    }
}

void MeshInstance::Pose() {
    // Several parts or views can ask for the same pose, but it is uploaded once until ReadPose
    // clears the flag.
    if (std::exchange(posed, true)) return;
    posedShapes.resize(parts.size());
    std::vector<ShapeVertex> vertices;
    for (size_t index = 0; index < parts.size(); ++index) {
        PosePart(mesh.mesh->parts[index], renderer->shapeWeights, boneMatrices, vertices);
        Upload(GL_ARRAY_BUFFER, posedShapes[index], vertices, GL_STREAM_DRAW);
    }
}

void MeshInstance::Bind(int index, bool asHull) {
    GpuPart& part = mesh.GetPart(index);
    // An empty list of weights passes this test too, so a plain mesh never gets posed buffers.
    if (boneMatrices.empty() && std::ranges::all_of(renderer->shapeWeights, [](float weight) { return weight == 0; })) {
        return part.Bind(asHull ? part.GetHullShape() : part.GetRestShape());
    }
    Pose();
    part.Bind(posedShapes[index]);
}

}  // namespace fennick
