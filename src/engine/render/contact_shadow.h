#pragma once

#include "engine/render/flat_renderer.h"

namespace fennick {

class MeshRenderer;

/// A soft blob on whatever is drawn below its object. It fades with height, and goes when the object's meshes do.
/// With `onSurface` it is a blob shadow that something else lays on the ground: it lies flat across its own object's
/// forward, at its place, and goes when the meshes of `caster` do.
class ContactShadow : public FlatRenderer {
public:
    static void Describe(Schema<ContactShadow>& schema);

    ContactShadow();

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;
    std::optional<Bounds> GetPaintBounds() const override;

    /// It scales with the object. At 0 it is fitted to the meshes at and below the object.
    float radius = 0;
    /// How dark its middle is, from 0 to 1.
    float strength = 0.35f;
    /// Its shade; the alpha scales `strength`, so a clear colour hides it.
    Color color{0.18f, 0.1f, 0.2f, 1};
    bool onSurface = false;
    /// Whose meshes cast it, and fit its radius: by default its own object.
    Ref<SceneObject> caster;

private:
    void OnCreate() override;

    float GetScale() const;
    Vec3 GetCasterPosition() const;

    std::vector<Ref<MeshRenderer>> casters;
    /// The middle of the casters in the object's space, and how far above the ground it is when they stand on it.
    Vec3 center;
    float standingHeight = 0;

    /// The ground is looked for again only when the object has moved.
    std::optional<Vec3> probedFrom;
    std::optional<float> groundHeight;
};

}  // namespace fennick
