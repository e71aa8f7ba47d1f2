#pragma once

#include "engine/render/flat_renderer.h"

namespace fennick {

/// Shows the elements at and below its object in the world, where the object's scale is the size of a layout unit.
/// It reads the right way round from both sides. It takes no touches, and masks do not cut it.
class WorldCanvas : public FlatRenderer {
public:
    static void Describe(Schema<WorldCanvas>& schema);

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;
    /// Where its rectangle is painted on the main camera's screen, in pixels. Empty without a main camera or when the
    /// canvas is behind it.
    std::optional<Rect> GetScreenRect();

    /// Turns to each camera as it is drawn, whatever the object's rotation.
    bool faceCamera = false;
    /// On the main camera's screen, the top edge is kept at least this many layout units below the top, where the
    /// screens keep their bars. 0 lets it go anywhere.
    float screenTopClearance = 0;
    /// On the main camera's screen, it is never drawn larger than this many pixels per layout unit of the screens, so
    /// that it stays a label when its object comes close. 0 lets it grow.
    float maxScreenScale = 0;

private:
    void OnAfterFrame() override;
    Mat4 GetPaintMatrix(const Viewpoint& view);
    /// Shrinks and lowers the matrix to keep to `maxScreenScale` and `screenTopClearance`.
    void KeepToScreen(Mat4& matrix, const Viewpoint& view);
};

}  // namespace fennick
