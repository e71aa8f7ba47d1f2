#pragma once

#include <map>
#include <optional>

#include "base/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fennick {

class Model;
struct Mesh;
struct Skeleton;

/// Shows a mesh at its object. The `model` key makes these. Each part of the mesh is a slot, which has a material and
/// may override some of it.
class MeshRenderer : public Component {
public:
    static constexpr int kAllSlots = -1;

    static void Describe(Schema<MeshRenderer>& schema);

    Ref<Mesh> mesh;
    /// Where the `model` key took the mesh from.
    Ref<const Model> model;
    /// A skinned mesh follows these rather than its own object.
    std::vector<Ref<SceneObject>> bones;
    /// One for each of the mesh's blend shapes, from 0 to 1.
    std::vector<float> shapeWeights;

    /// Does nothing when the mesh has no such shape, so one face's moods can be tried on any other.
    void SetShapeWeight(std::string_view name, float weight);

    int GetSlotCount() const;
    /// The name of the material that the model gives the slot. It stays when the material is replaced.
    std::string_view GetSlotName(int slot) const { return GetSlot(slot).name; }
    Ref<Material> GetMaterial(int slot = 0) const { return GetSlot(slot).material; }
    void SetMaterial(const Ref<Material>& material, int slot = kAllSlots);

    /// The material of slot `index` with this renderer's overrides.
    Surface GetSurface(int index = 0) const;
    /// Replaces the material's colour. The alphas multiply, so tinted glass is still glass.
    void SetColor(Color color, int slot = kAllSlots);
    /// An empty one goes back to the material's.
    void SetTexture(const Ref<Texture>& texture, int slot = kAllSlots);
    void SetUvOffset(Vec2 offset, int slot = kAllSlots);
    void SetFlashColor(Color color, int slot = kAllSlots);
    void SetFloat(SurfaceFloat which, float value, int slot = kAllSlots);
    float GetFloat(SurfaceFloat which, int slot = 0) const { return GetSurface(slot).*Surface::MemberFor(which); }

    /// In the world, following the bones.
    Bounds GetBounds() const;
    /// Whether it is in the view of any camera, behind a wall or not. It does not depend on frames being drawn.
    bool IsVisible() const;

    Ref<SceneObject> GetModelRoot() const { return modelRoot; }
    /// Null unless the mesh is skinned.
    const Skeleton* GetSkeleton() const;
    /// Goes up when the renderer is switched on, moved, or given another layer or look.
    int GetRevision() const { return revision; }

private:
    friend class ModelPlacer;

    /// It refers to assets only, so a copy takes it as it is.
    struct Slot {
        std::string name;
        Ref<Material> material;
        std::optional<Color> color;
        Ref<Texture> texture;
        std::optional<Vec2> uvOffset;
        std::optional<Color> flashColor;
        std::map<SurfaceFloat, float> floats;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    const Slot& GetSlot(int slot) const;
    std::span<Slot> ChangeSlots(int slot);

    Ref<Skeleton> skeleton;
    /// The object whose `model` key made this.
    Ref<SceneObject> modelRoot;
    /// It grows to fit the mesh.
    mutable std::vector<Slot> slots;
    int revision = 0;
};

}  // namespace fennick
