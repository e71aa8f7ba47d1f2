#pragma once

#include "engine/render/flat_mesh.h"
#include "engine/scene/component.h"

namespace fennick {

/// The camera that something is being painted for.
struct Viewpoint {
    Vec3 position;
    Quat rotation = kNoRotation;
};

/// Base of what paints flat triangles in the world. Each camera that sees its layer draws it, from far to near.
class FlatRenderer : public Component {
public:
    static void Describe(Schema<FlatRenderer>& schema);

    /// Positions are in the world; follow the object's draw matrix.
    virtual void Paint(FlatMesh& mesh, const Viewpoint& view) = 0;
    /// A box in the world round all that it would paint, which spares painting it out of sight. Without one it is
    /// always painted.
    virtual std::optional<Bounds> GetPaintBounds() const { return std::nullopt; }

    /// Shows through walls.
    bool seeThrough = false;
    /// A lower order is painted first, whatever its distance.
    int paintOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sets what is painted over all cameras: the screens. Positions are pixels from the bottom-left corner.
void SetOverlayPainter(const Owner& owner, std::function<void(FlatMesh&)> paint);

}  // namespace fennick
