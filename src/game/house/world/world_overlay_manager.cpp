/*
 * Places screen labels over points of the world. On enabling, a label moves under the shared
 * container; after each frame it gets a new position there. The manager's Instance must be set
 * before a label is enabled.
 */
#include "game/house/world/world_overlay_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/element.h"

namespace fennick {

CONTENT_TYPE(WorldOverlayManager);
CONTENT_TYPE(WorldSpaceOverlayElement);

void WorldOverlayManager::Describe(Schema<WorldOverlayManager>& schema) {
    // After the camera, and before the labels that are shown from the start.
    schema.Order(-1);
    schema.Required("container", &WorldOverlayManager::container);
}

void WorldOverlayManager::OnCreate() {
    Instance = this;
    mainCam = Camera::GetMain();
}

void WorldOverlayManager::Add(const Ref<Element>& element) {
    element->Object().SetParent(container->Object(), Keep::LocalPose);
}

Vec3 WorldOverlayManager::GetRelativePosition(Vec3 worldPos, const Ref<Element>& element, bool useLimit) const {
    constexpr Vec3 kOutOfSight{0, 10000, 0};
    const Vec3 onScreen = mainCam->WorldToScreen(worldPos);
    const Vec2 half = container->GetSize() / 2.f;
    Vec2 point(container->Object().PointToLocal({Vec2(onScreen), 0}));
    // A negative depth means behind the camera. With a limit, x is flipped and pushed past the
    // edge: for a half width of 500, 100 becomes -600, which the clamp brings back to the left
    // side.
    if (onScreen.z < 0) {
        if (!useLimit) return kOutOfSight;
        // A point behind the camera is projected mirrored.
        point = {(point.x < 0 ? half.x : -half.x) - point.x, -point.y};
    }
    if (!useLimit) return {point, 0};
    const Vec2 size = element->GetSize();
    // The bounds fit a label whose origin is at its bottom centre. In a container of 1000 by 600,
    // a label of 200 by 50 keeps x within -400 to 400 and y within -300 to 250.
    return {glm::clamp(point, {size.x / 2 - half.x, -half.y}, {half.x - size.x / 2, half.y - size.y}), 0};
}

void WorldSpaceOverlayElement::Describe(Schema<WorldSpaceOverlayElement>& schema) {
    schema.Required("element", &WorldSpaceOverlayElement::element);
    schema.Field("alwaysShow", &WorldSpaceOverlayElement::alwaysShow);
}

void WorldSpaceOverlayElement::OnEnable() {
    WorldOverlayManager::Instance->Add(element);
    element->SetActive(true);
}

void WorldSpaceOverlayElement::OnAfterFrame() {
    element->Object().SetLocalPosition(
        WorldOverlayManager::Instance->GetRelativePosition(GetPosition(), element, alwaysShow));
}

void WorldSpaceOverlayElement::OnDisable() {
    if (element) element->SetActive(false);
}

void WorldSpaceOverlayElement::OnDestroy() {
    // The label hangs under the container, not under this object, so it has to be destroyed
    // separately.
    if (element) element->Object().Destroy();
}

}  // namespace fennick
