#include "engine/ui/world_canvas.h"

#include "engine/scene/schema.h"
#include "engine/ui/shown_element.h"

namespace fennick {

CONTENT_TYPE(WorldCanvas);

void WorldCanvas::Describe(Schema<WorldCanvas>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("faceCamera", &WorldCanvas::faceCamera);
    schema.AfterLoad([](WorldCanvas& canvas) {
        if (!canvas.Find<Element>()) throw Error("a WorldCanvas needs an Element with a size");
    });
}

void WorldCanvas::OnAfterFrame() { Find<Element>()->LayOut(); }

void WorldCanvas::Paint(FlatMesh& mesh, const Viewpoint& view) {
    Mat4 matrix = Object().GetDrawMatrix();
    if (faceCamera) {
        matrix = ComposeMatrix(matrix[3], view.rotation, glm::abs(Object().GetWorldScale()));
    } else if (dot(Vec3(matrix[2]), Vec3(matrix[3]) - view.position) < 0) {
        matrix[0] = -matrix[0];
    }
    std::vector<ShownElement> shown;
    ListShown(Object(), {.matrix = matrix}, shown);
    for (const ShownElement& item : shown) item.Paint(mesh, std::nullopt);
}

}  // namespace fennick
