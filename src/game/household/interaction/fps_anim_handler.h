#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Animator;
class PerspectiveCamera;

/// The pet's first-person paws. Each has a raised and a lowered model, of which one shows.
class FpsAnimHandler : public Component {
public:
    static void Describe(Schema<FpsAnimHandler>& schema);

    static constexpr int kRightPaw = 0;
    static constexpr int kLeftPaw = 1;

    void UpdateInGame(bool holding);
    void ToggleTopRightHand(bool isOn);
    void ToggleTopLeftHand(bool isOn);
    void ToggleThrow();
    void ToggleEat();
    /// Swipes with the paw that did not swipe last, and returns which that is.
    int ToggleAttack();
    void PlayAnimJump();
    void StopAnimJump();
    void ToggleRightHandAnimating(bool isOn) { isRightHandBusy = isOn; }

    Ref<Animator> topAnimRight;
    /// In seconds: the whole swipe, and the time until a throw lets go and until the food is gone.
    float animAtkTime = 0.5f;
    float animThrowTime = 0.5f;
    float animEatTime = 0.5f;
    bool isRightHandBusy = false;

private:
    Ref<Animator> topAnimLeft;
    Ref<SceneObject> topRightHand;
    Ref<SceneObject> topLeftHand;
    Ref<SceneObject> downRightHand;
    Ref<SceneObject> downLeftHand;
    Ref<PerspectiveCamera> perspectiveCamera;
    int lastAtkIndex = -1;
    bool isJumping = false;
    bool isHolding = false;
};

}  // namespace fennick
