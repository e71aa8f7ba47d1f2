#pragma once

#include "engine/render/flat_renderer.h"

namespace fennick {

/// Shows the elements at and below its object in the world, where the object's scale is the size of a layout unit.
/// It reads the right way round from both sides. It takes no touches, and masks do not cut it.
class WorldCanvas : public FlatRenderer {
public:
    static void Describe(Schema<WorldCanvas>& schema);

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;

    /// Turns to each camera as it is drawn, whatever the object's rotation.
    bool faceCamera = false;

private:
    void OnAfterFrame() override;
};

}  // namespace fennick
