#include "game/characters/appearance/held_in_view.h"

#include "engine/camera/drawn_pose.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace fennick {

void HeldInView::Describe(Schema<HeldInView>& schema) { schema.Order(kOrder); }

// Both the camera and the parent are drawn between physics steps, each by its own path.
void HeldInView::OnAfterFrame() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera) return;
    const SceneObject& parent = *Object().GetParent();
    Object().SetLocalPosition(glm::inverse(parent.GetDrawMatrix()) * Vec4(GetDrawnPosition(camera->Object()), 1));
    Object().SetLocalRotation(glm::conjugate(GetDrawnRotation(parent)) * GetDrawnRotation(camera->Object()));
}

CONTENT_TYPE(HeldInView);

}  // namespace fennick
