/*
 * Keeps what makes one object's mesh look different from the shared mesh and materials: shape
 * weights, bones and overrides for each slot. The setters go through `ChangeSlots`, which also
 * raises `revision`, and `GetSurface` lays the overrides over the material when asked. Bounds
 * follow the bones if a fitting skeleton is there, and the object if not.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/skeleton.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Order(kEngineOrder);
    schema.Copied(&MeshRenderer::mesh);
    schema.Copied(&MeshRenderer::model);
    schema.Copied(&MeshRenderer::bones);
    schema.Copied(&MeshRenderer::shapeWeights);
    schema.Copied(&MeshRenderer::skeleton);
    schema.Copied(&MeshRenderer::slots);
}

CONTENT_TYPE(MeshRenderer);

// A name that the mesh does not have is ignored, as is any name while there is no mesh.
void MeshRenderer::SetShapeWeight(std::string_view name, float weight) {
    if (!mesh) return;
    const auto found = std::ranges::find(mesh->shapeNames, name);
    if (found == mesh->shapeNames.end()) return;
    // The list may still be empty or shorter than the mesh's. New entries start at 0, which leaves
    // their shapes out.
    shapeWeights.resize(mesh->shapeNames.size());
    shapeWeights[found - mesh->shapeNames.begin()] = weight;
}

int MeshRenderer::GetSlotCount() const { return mesh ? static_cast<int>(mesh->parts.size()) : 0; }

const MeshRenderer::Slot& MeshRenderer::GetSlot(int slot) const {
    if (slot < 0 || slot >= GetSlotCount()) throw Error("{} has no material slot {}", GetDebugName(), slot);
    // The slots are only brought to the mesh's size when they are needed, even from a const call.
    // A new slot overrides nothing.
    slots.resize(GetSlotCount());
    return slots[slot];
}

// The span points into `slots`, so it must be used before anything resizes them.
std::span<MeshRenderer::Slot> MeshRenderer::ChangeSlots(int slot) {
    ++revision;
    slots.resize(GetSlotCount());
    if (slot == kAllSlots) return slots;
    // Called only for its range check, which throws before a bad index is used below.
    GetSlot(slot);
    return {&slots[slot], 1};
}

void MeshRenderer::SetMaterial(const Ref<Material>& material, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.material = material;
}

void MeshRenderer::SetColor(Color color, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.color = color;
}

void MeshRenderer::SetTexture(const Ref<Texture>& texture, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.texture = texture;
}

void MeshRenderer::SetUvOffset(Vec2 offset, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.uvOffset = offset;
}

void MeshRenderer::SetFlashColor(Color color, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.flashColor = color;
}

void MeshRenderer::SetFloat(SurfaceFloat which, float value, int slot) {
    for (Slot& changed : ChangeSlots(slot)) changed.floats[which] = value;
}

Surface MeshRenderer::GetSurface(int index) const {
    const Slot& slot = GetSlot(index);
    Surface surface;
    // Copies just the surface part, so the changes below never reach the material that others
    // share.
    if (slot.material) surface = static_cast<const Surface&>(*slot.material);
    // The colour is replaced but the alphas multiply: 0.5 over a material's 0.5 gives 0.25. A
    // see-through material thus stays so when it is tinted.
    if (slot.color) surface.color = slot.color->WithAlpha(slot.color->a * surface.color.a);
    if (slot.texture) surface.texture = slot.texture;
    surface.uvOffset = slot.uvOffset.value_or(surface.uvOffset);
    surface.flashColor = slot.flashColor.value_or(surface.flashColor);
    // These replace the material's numbers and do not multiply them.
    for (const auto& [which, value] : slot.floats) surface.*Surface::MemberFor(which) = value;
    return surface;
}

// A skeleton counts only if it was made for this very mesh and has as many bones as are bound
// here. Otherwise the mesh is treated as rigid.
const Skeleton* MeshRenderer::GetSkeleton() const {
    const bool fits = skeleton && mesh == &skeleton->mesh && bones.size() == skeleton->boneBounds.size();
    return fits ? skeleton.Get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
    if (!mesh) return {};
    if (!GetSkeleton()) return mesh->bounds.Transformed(Object().GetWorldMatrix());
    Bounds bounds;
    // `GetSkeleton` has checked that both lists are equally long, so one index serves for both. A
    // bone that is gone adds nothing to the box.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i]) bounds.Include(skeleton->boneBounds[i].Transformed(bones[i]->GetWorldMatrix()));
    }
    return bounds;
}

bool MeshRenderer::IsVisible() const {
    if (!IsRunning()) return false;
    // The bounds are worked out once in the capture, not again for each camera, since they may
    // have to go through all the bones.
    return std::ranges::any_of(SystemOf<RenderSystem>().cameras, [this, bounds = GetBounds()](const Camera* camera) {
        return camera->mask.Contains(Object().GetLayer()) && camera->Sees(bounds);
    });
}

void MeshRenderer::OnEnable() {
    ++revision;
    SystemOf<RenderSystem>().meshes.Add(this);
}

void MeshRenderer::OnDisable() { SystemOf<RenderSystem>().meshes.Remove(this); }

// Moving the object or changing its layer counts as a change, just as a new look does.
void MeshRenderer::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose || change == ObjectChange::Layer) ++revision;
}

}  // namespace fennick
