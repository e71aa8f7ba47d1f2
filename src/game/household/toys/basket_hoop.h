#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Collider;
class ColligerEvent;

/// Scores a ball that goes in at the top of a ring or chute and comes out at the bottom. One ball is followed at a
/// time.
class BallPassage : public Component {
public:
    void EnterHoop(const Ref<Collider>& other);
    void ExitHoop(const Ref<Collider>& other);

    Ref<ColligerEvent> enterColliger;
    Ref<ColligerEvent> exitColliger;
    Event<> onPointScored;

protected:
    template <class T>
    static void DescribeFields(Schema<T>& schema);
    /// The tag of the balls that count.
    virtual const char* GetBallTag() const = 0;

private:
    void OnFirstFrame() override;

    Ref<SceneObject> currentBall;
};

/// A basketball hoop.
class BasketHoop : public BallPassage {
public:
    static void Describe(Schema<BasketHoop>& schema);

private:
    const char* GetBallTag() const override { return "Basketball"; }
};

/// A playground slide, scored by a beach ball that goes all the way down.
class PlaygroundSlide : public BallPassage {
public:
    static void Describe(Schema<PlaygroundSlide>& schema);

private:
    const char* GetBallTag() const override { return "Beachball"; }
};

}  // namespace fennick
