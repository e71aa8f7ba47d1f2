#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Collider;
class ColligerEvent;

/// Scores a soccer ball that comes into the goal mouth from the front.
class SoccerGoal : public Component {
public:
    static void Describe(Schema<SoccerGoal>& schema);

    void CheckScore(const Ref<Collider>& other);
    /// Whether a ball moving so goes in: it must not head against `inward`. A ball with no speed across goes in.
    static bool IsGoingIn(Vec3 velocity, Vec3 inward);

    Ref<ColligerEvent> colligerEvent;
    Event<> onGoalScored;

private:
    void OnFirstFrame() override;

    Ref<SceneObject> endPoint;
    Vec3 rightDir = kZero;
};

}  // namespace fennick
