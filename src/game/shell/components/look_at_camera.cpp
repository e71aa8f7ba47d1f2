/*
 * Turns an object towards the main camera, which is looked up once on the first frame and then
 * kept. The event hub switches activity on entering and leaving play.
 */
#include "game/shell/components/look_at_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(LookAtCamera);

void LookAtCamera::OnFirstFrame() {
    if (const Ref<Camera> camera = Camera::GetMain()) cameraTransform = camera->Object();
    EventBroker::GetInstance()->OnEnterIngameState.Add(this, [this] { SetActive(true); });
    EventBroker::GetInstance()->OnExitIngameState.Add(this, [this] { SetActive(false); });
}

void LookAtCamera::OnFrame() {
    // With no camera found, the rotation is left as it is.
    if (cameraTransform) Object().LookAt(cameraTransform->GetPosition());
}

}  // namespace fennick
