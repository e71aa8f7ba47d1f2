#pragma once

#include "engine/scene/component.h"

namespace fennick {

class CollideHandler;

/// The pet's claws: they hit the interactables and the grown-ups within a sphere.
class PlayerAttackManager : public Component {
public:
    static void Describe(Schema<PlayerAttackManager>& schema);

    void Initialize(const Ref<CollideHandler>& registry) { collideHandler = registry; }
    void Attack();

    Event<> OnAttack;
    /// Once for each grown-up that is hit.
    Event<> OnAttackHit;

private:
    Ref<SceneObject> atkPoint;
    float atkRange = 0;
    float atkForce = 0;
    LayerMask whatIsAttackable;
    Ref<CollideHandler> collideHandler;
};

}  // namespace fennick
