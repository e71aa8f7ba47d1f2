/*
 * Carries a weapon model between its hand pose and its scope pose. `ApplyHandPose` records the
 * hand as parent, `MoveTo` changes the parent and blends pose and field of view over 0.2 seconds,
 * and `Reset` makes the way back at once. The scope flag is passed on to the camera settings,
 * where it slows the look.
 */
#include "game/characters/camera/preset_positioner.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/camera/camera_controller.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {
namespace {

constexpr float kScopeSeconds = 0.2f;

}  // namespace

CONTENT_TYPE(PresetPositioner);

void PresetPositioner::Describe(Schema<PresetPositioner>& schema) {
    schema.Field("presetPosition", &PresetPositioner::presetPosition);
    schema.Field("presetRotation", &PresetPositioner::presetRotation);
    schema.Field("presetScale", &PresetPositioner::presetScale);
    schema.Field("scopePosition", &PresetPositioner::scopePosition);
    schema.Field("scopeRotation", &PresetPositioner::scopeRotation);
    schema.Field("canSet", &PresetPositioner::canSet);
    schema.Field("isLocally", &PresetPositioner::isLocally);
}

void PresetPositioner::ApplyHandPose() {
    if (!canSet) return;
    if (isLocally) {
        SetLocalPose(presetPosition, presetRotation);
    } else {
        Object().SetPose(presetPosition, presetRotation);
    }
    Object().SetLocalScale(presetScale);
    // Not reached while `canSet` is false, which is why `Reset` checks the parent before using it.
    handParent = Object().GetParent();
}

void PresetPositioner::SetPosition() {
    presetPosition = isLocally ? Object().GetLocalPosition() : Object().GetPosition();
    presetRotation = isLocally ? Object().GetLocalRotation() : Object().GetRotation();
    presetScale = Object().GetLocalScale();
}

void PresetPositioner::MoveToScope() { Run(MoveTo(true)); }
void PresetPositioner::MoveOutScope() { Run(MoveTo(false)); }

Sequence PresetPositioner::MoveTo(bool scope) {
    const Ref<CameraController> rig = GameManager::Instance->mainCamera;
    Object().SetParent(scope ? Ref<SceneObject>(rig->camera->Object()) : handParent);
    // Read after the change of parent, because the pose to reach is relative to the new one.
    const Vec3 fromPosition = Object().GetLocalPosition();
    const Quat fromRotation = Object().GetLocalRotation();

    for (float elapsed = 0; elapsed < kScopeSeconds;) {
        co_await NextFrame();
        elapsed += Time::GetDelta();
        // The clamp lets the last step land exactly on the pose: frames of 0.06 seconds give 0.3,
        // 0.6, 0.9 and then 1 rather than 1.2.
        const float t = Clamp01(elapsed / kScopeSeconds);
        SetLocalPose(Lerp(fromPosition, scope ? scopePosition : presetPosition, t),
                     Slerp(fromRotation, scope ? scopeRotation : presetRotation, t));
        // Both lenses change together, so the weapon keeps in step with the world. On the way out
        // a `t` of 0.3 gives 35.5 degrees.
        rig->camera->fieldOfView = rig->WeaponCamera->fieldOfView =
            Lerp(CameraController::kNormalView, CameraController::kScopedView, scope ? t : 1 - t);
    }
    // The flag changes only after the move, so the look keeps its former speed until then.
    SetScope(scope);
}

void PresetPositioner::Reset() {
    if (handParent) Object().SetParent(handParent);
    SetLocalPose(presetPosition, presetRotation);
    if (const Ref<Camera> camera = Camera::GetMain()) camera->fieldOfView = CameraController::kNormalView;
    SetScope(false);
}

void PresetPositioner::SetLocalPose(Vec3 position, Quat rotation) {
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(rotation);
}

void PresetPositioner::SetScope(bool scope) {
    IsScope = scope;
    if (GameManager::Instance) GameManager::Instance->cameraConfig->SetScope(scope);
}

}  // namespace fennick
