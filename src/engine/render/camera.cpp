/*
 * Turns a camera's settings into projections, viewport positions, rays and visibility tests.
 * GetPixelSize decides the aspect, GetHalfView builds on that, and the mapping between world and
 * viewport uses GetHalfView in both directions. A camera puts itself in the render system's list
 * while it is enabled, and GetMain chooses from that list.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frustum.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("nearClip", &Camera::nearClip);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("mask", &Camera::mask);
    schema.Field("depth", &Camera::depth);
    schema.Field("backdrop", &Camera::backdrop);
    schema.Field("backdropColor", &Camera::backdropColor);
    schema.Field("textureSize", &Camera::textureSize);
    schema.AfterLoad([](const Camera& camera) {
        // An orthographic camera may have its near plane at or behind the eye. A perspective
        // projection divides by depth, so its near plane must lie ahead.
        if (camera.farClip <= camera.nearClip || (camera.nearClip <= 0 && !camera.orthographic)) {
            throw Error("a camera's nearClip lies between 0 and its farClip");
        }
        if (camera.fieldOfView <= 0 || camera.fieldOfView >= 180) throw Error("a field of view lies between 0 and 180");
    });
}

CONTENT_TYPE(Camera);

Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::GetMain() {
    Camera* main = nullptr;
    for (Camera* camera : SystemOf<RenderSystem>().cameras) {
        if (camera->DrawsToTexture() || camera->backdrop == Backdrop::Keep) continue;
        // The later of two equals wins, as it is also drawn later: depths 0, 1, 1 choose the
        // third.
        if (!main || camera->depth >= main->depth) main = camera;
    }
    return main;
}

Ref<Texture> Camera::GetTexture() {
    if (!DrawsToTexture()) return nullptr;
    if (!texture || texture->GetSize() != glm::ivec2(textureSize)) texture = Texture::Blank(textureSize);
    return texture.get();
}

Vec2 Camera::GetPixelSize() const {
    return DrawsToTexture() ? glm::floor(textureSize) : Vec2(Platform::Current().GetWindow().GetSize());
}

float Camera::GetAspect() const {
    const Vec2 size = GetPixelSize();
    return size.x / size.y;
}

Vec2 Camera::GetHalfView(float distance) const {
    // At 60 degrees, 10 units ahead and an aspect of 2, this is about 11.5 by 5.8. Orthographic
    // views ignore the distance, which is why GetProjection can pass 0.
    return Vec2(GetAspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::GetProjection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), GetAspect(), nearClip, farClip);
    const Vec2 half = GetHalfView(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float kLeastDistance = 1e-6f;
    const Vec3 local = Object().DirectionToLocal(point - GetPosition());
    // In perspective, a point level with the eye would make the half view zero and the division
    // below meaningless. A negative distance is kept, so points behind the camera come out
    // mirrored.
    const Vec2 half = GetHalfView(std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z);
    return {Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(GetPixelSize(), 1); }

Ray Camera::ViewportRay(Vec2 point) const {
    // Undoes WorldToViewport on the near plane: 0 to 1 becomes -1 to 1, and the middle gives no
    // sideways offset. In perspective this offset from the eye is also the ray's direction;
    // orthographic rays all run along forward.
    const Vec3 start = Object().DirectionToWorld({(point * 2.f - 1.f) * GetHalfView(nearClip), nearClip});
    return {GetPosition() + start, orthographic ? Object().GetForward() : glm::normalize(start)};
}

bool Camera::Sees(const Bounds& box) const {
    // The pose leaves out the object's scale, which would otherwise stretch the view.
    const Mat4 pose = ComposeMatrix(GetPosition(), Object().GetRotation(), kOne);
    return Frustum(GetProjection() * glm::inverse(pose)).Touches(box);
}

void Camera::OnEnable() { SystemOf<RenderSystem>().cameras.Add(this); }

void Camera::OnDisable() { SystemOf<RenderSystem>().cameras.Remove(this); }

}  // namespace fennick
