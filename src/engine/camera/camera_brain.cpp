#include "engine/camera/camera_brain.h"

#include "engine/camera/drawn_pose.h"
#include "engine/camera/virtual_camera_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {
namespace {

/// By pitch, yaw and roll apart, because the shortest turn between two level views tilts the horizon on its way.
Quat BlendView(Quat from, Quat to, float t) {
    const Vec3 a = ToEuler(from);
    const Vec3 b = ToEuler(to);
    return Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t));
}

}  // namespace

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("blendSeconds", &CameraBrain::blendSeconds);
    schema.AfterLoad([](CameraBrain& brain) {
        if (!brain.Find<Camera>()) throw Error("a CameraBrain needs a Camera beside it");
    });
}

void CameraBrain::OnCreate() {
    camera = Find<Camera>();
    usualFieldOfView = camera->fieldOfView;
}

void CameraBrain::OnEnable() { SystemOf<VirtualCameraSystem>().brains.emplace_back(this); }

void CameraBrain::OnDisable() {
    std::erase(SystemOf<VirtualCameraSystem>().brains, this);
    live = nullptr;
    lastShown.reset();
}

void CameraBrain::TakeOver(const Owner& newDirector, const Ref<VirtualCamera>& shown, float seconds) {
    director = newDirector.lifeline;
    directed = shown;
    askedSeconds = seconds;
}

void CameraBrain::LetGo(const Owner& oldDirector, std::optional<float> seconds) {
    if (director.Get() != oldDirector.lifeline.Get()) return;
    director = {};
    askedSeconds = seconds;
}

void CameraBrain::Update() {
    const Ref<VirtualCamera> leader =
        director.IsAlive() && directed ? directed : SystemOf<VirtualCameraSystem>().FindHighest();
    if (leader && leader != live) BlendTo(leader);
    askedSeconds.reset();
    live = leader;
    if (!live) {
        lastShown.reset();
        blendLength = 0;
        return;
    }

    Shot shot = live->GetShot(usualFieldOfView);
    blendElapsed += Time::GetDelta();
    if (IsBlending()) {
        if (outgoing) outgoingShot = outgoing->GetShot(usualFieldOfView);
        const float t = glm::smoothstep(0.f, blendLength, blendElapsed);
        shot = {Lerp(outgoingShot.position, shot.position, t), BlendView(outgoingShot.rotation, shot.rotation, t),
                Lerp(outgoingShot.fieldOfView, shot.fieldOfView, t)};
    }
    Show(shot);
}

void CameraBrain::BlendTo(const Ref<VirtualCamera>& next) {
    // A blend that is cut short goes on from the view that it had reached. So does one from a timeline's camera, which
    // the next timeline or the game may be about to move elsewhere.
    outgoing = IsBlending() || live == directed ? nullptr : live;
    outgoingShot = lastShown.value_or(Shot{});
    blendElapsed = 0;
    blendLength = lastShown ? askedSeconds.value_or(next->blendSeconds.value_or(blendSeconds)) : 0;
    if (!director.IsAlive()) directed = nullptr;
}

void CameraBrain::Show(const Shot& shot) {
    lastShown = shot;
    camera->fieldOfView = shot.fieldOfView;
    const Ref<SceneObject> parent = Object().GetParent();
    if (!parent) return Object().SetPose(shot.position, shot.rotation);

    // The parent may itself be drawn between two steps.
    Object().SetLocalPosition(Vec3(glm::inverse(parent->GetDrawMatrix()) * Vec4(shot.position, 1)));
    Object().SetLocalRotation(glm::conjugate(GetDrawnRotation(*parent)) * shot.rotation);
}

CONTENT_TYPE(CameraBrain);

}  // namespace fennick
