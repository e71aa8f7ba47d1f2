/*
 * Lays out the elements of a canvas after each frame and paints them into the world for whichever
 * viewpoint is being drawn. Paint and GetScreenRect take their matrix from GetPaintMatrix, which
 * turns the canvas and then lets KeepToScreen shrink and lower it, so the reported rectangle
 * follows the same adjustments as the picture.
 */
#include "engine/ui/world_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/screens.h"
#include "engine/ui/shown_element.h"

namespace fennick {

CONTENT_TYPE(WorldCanvas);

void WorldCanvas::Describe(Schema<WorldCanvas>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("faceCamera", &WorldCanvas::faceCamera);
    schema.Field("screenTopClearance", &WorldCanvas::screenTopClearance);
    schema.Field("maxScreenScale", &WorldCanvas::maxScreenScale);
    schema.AfterLoad([](WorldCanvas& canvas) {
        if (!canvas.Find<Element>()) throw Error("a WorldCanvas needs an Element with a size");
    });
}

void WorldCanvas::OnAfterFrame() { Find<Element>()->LayOut(); }

void WorldCanvas::Paint(FlatMesh& mesh, const Viewpoint& view) {
    std::vector<ShownElement> shown;
    ListShown(Object(), {.matrix = GetPaintMatrix(view)}, shown);
    for (const ShownElement& item : shown) item.Paint(mesh, std::nullopt);
}

std::optional<Rect> WorldCanvas::GetScreenRect() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera) return std::nullopt;
    const Mat4 matrix = GetPaintMatrix({camera->GetPosition(), camera->Object().GetRotation()});
    if (camera->WorldToViewport(Vec3(matrix[3])).z <= camera->nearClip) return std::nullopt;
    const Rect rect = Find<Element>()->GetLastRect();
    // Starts inside out, so that the first corner sets both bounds.
    Rect painted{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = camera->WorldToScreen(Vec3(matrix * Vec4(corner, 0, 1)));
        painted = {glm::min(painted.min, point), glm::max(painted.max, point)};
    }
    return painted;
}

Mat4 WorldCanvas::GetPaintMatrix(const Viewpoint& view) {
    Mat4 matrix = Object().GetDrawMatrix();
    if (faceCamera) {
        // Keeps the place and size but takes the viewer's rotation. The absolute scale drops any
        // mirroring, which would turn text back to front.
        matrix = ComposeMatrix(matrix[3], view.rotation, glm::abs(Object().GetWorldScale()));
    } else if (dot(Vec3(matrix[2]), Vec3(matrix[3]) - view.position) < 0) {
        // Seen from behind, the x axis is flipped so that text still reads left to right. With the
        // z axis along +z and the viewer 5 further along it, the dot product is -5.
        matrix[0] = -matrix[0];
    }
    KeepToScreen(matrix, view);
    return matrix;
}

void WorldCanvas::KeepToScreen(Mat4& matrix, const Viewpoint& view) {
    constexpr float kSameSpot = 1e-3f;
    if (screenTopClearance <= 0 && maxScreenScale <= 0) return;
    // Other cameras, such as those that draw to a texture, have no screen bars to keep clear of.
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera || camera->orthographic || glm::distance(camera->GetPosition(), view.position) > kSameSpot) return;
    const float ahead = camera->WorldToViewport(Vec3(matrix[3])).z;
    if (ahead <= camera->nearClip) return;
    const float screenHeight = camera->GetPixelSize().y;
    // The view is 2 * ahead * tan(fov / 2) high at this depth. With 60 degrees, 10 ahead and 1000
    // pixels, a pixel covers about 0.0115.
    const float metresPerPixel = 2 * ahead * std::tan(glm::radians(camera->fieldOfView / 2)) / screenHeight;

    if (maxScreenScale > 0) {
        const float pixelsPerUnit = glm::length(Vec3(matrix[0])) / metresPerPixel;
        const float most = maxScreenScale * Screens::GetPixelsPerUnit();
        if (pixelsPerUnit > most) {
            // Only the three axes shrink, so the canvas stays in place. At 4 pixels per unit with
            // 2 allowed, each is halved.
            for (int axis = 0; axis < 3; ++axis) matrix[axis] *= most / pixelsPerUnit;
        }
    }
    if (screenTopClearance > 0) {
        const Rect rect = Find<Element>()->GetLastRect();
        float top = -std::numeric_limits<float>::infinity();
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            top = std::max(top, camera->WorldToScreen(Vec3(matrix * Vec4(corner, 0, 1))).y);
        }
        // Measured after the shrinking, so it is lowered no more than needed. For 1000 pixels, a
        // clearance of 50 and 2 pixels per unit, the limit is 900.
        const float over = top - (screenHeight - screenTopClearance * Screens::GetPixelsPerUnit());
        if (over > 0) {
            const Vec3 down = -camera->Object().GetUp();
            matrix[3] += Vec4(down * over * metresPerPixel, 0);
        }
    }
}

}  // namespace fennick
