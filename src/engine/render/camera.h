#pragma once

#include "base/color.h"
#include "base/enum.h"
#include "base/geometry.h"
#include "engine/scene/component.h"

namespace fennick {

class Texture;

/// What lies behind all that a camera draws. With `Keep` it draws in front of the cameras before it.
NAMED_ENUM(Backdrop, Sky, Color, Keep);

/// Draws the world along its object's forward axis, to the screen or to a texture.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);
    /// The one whose backdrop fills the screen: of several, the last to be drawn. Empty when none is running.
    static Ref<Camera> GetMain();

    Camera();
    ~Camera() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 500;
    bool orthographic = false;
    /// Half of the height that an orthographic camera sees.
    float orthographicSize = 5;
    LayerMask mask = LayerMask::All();
    /// Cameras are drawn from low to high, and equals in the order that they were switched on.
    int depth = 0;
    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor = kClear;
    /// With a size in pixels, it draws to `GetTexture` and not to the screen.
    Vec2 textureSize;

    bool DrawsToTexture() const { return textureSize.x >= 1 && textureSize.y >= 1; }
    /// Empty for a camera that draws to the screen. It ends with the camera, or when the size changes.
    Ref<Texture> GetTexture();
    Vec2 GetPixelSize() const;
    float GetAspect() const;
    Mat4 GetProjection() const;

    /// From 0, 0 at the bottom left to 1, 1 at the top right. z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// It starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const { return ViewportRay(pixel / GetPixelSize()); }
    /// Whether some of the box is in view, whatever stands in front of it.
    bool Sees(const Bounds& box) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of the width and height in view, at this distance ahead.
    Vec2 GetHalfView(float distance) const;

    std::unique_ptr<Texture> texture;
};

}  // namespace fennick
