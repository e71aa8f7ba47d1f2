#pragma once

#include <vector>

#include "game/household/objects/throwable_object.h"

namespace fennick {

class Line;
class Text;

/// A ball that flies on an arc to where the camera looks, and shows that arc while it is held.
class CurvedThrowableObject : public ThrowableObject {
public:
    static constexpr int kPreviewPoints = 100;
    static constexpr float kPreviewStep = 0.05f;
    /// Closer than this the target is straight above or below, and the ball is only tossed up to its height.
    static constexpr float kLeastDistance = 1e-5f;

    static void Describe(Schema<CurvedThrowableObject>& schema);

    Vec3 CalculateVelocity() const;
    /// Where a ball thrown at this velocity is after so many seconds.
    Vec3 GetTrajectoryPoint(Vec3 velocity, float time) const;
    void Interact() override;
    /// The force is ignored: the arc decides the throw.
    void Trigger(Vec3 force) override;

    Ref<Line> trajectoryRender;
    bool useCustomForce = false;
    /// In the camera's space.
    Vec3 customForce = kZero;
    float maxRange = 20;
    float throwSpeed = 35;
    bool isHeld = false;
    std::vector<Vec3> previewPoints;

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void DrawPreview();
};

/// The velocity that takes a ball from `from` to `target` at `speed` along the level, under `gravity`.
Vec3 ArcVelocity(Vec3 from, Vec3 target, float speed, Vec3 gravity);

/// Counts the balls that land where the scene's data says they score.
class BallMinigame : public Component {
public:
    static void Describe(Schema<BallMinigame>& schema);

    void Score();

    Ref<Text> scoreDisplay;
    /// Shown afresh at each score, so that it replays.
    Ref<SceneObject> effect;
    int score = 0;
};

}  // namespace fennick
