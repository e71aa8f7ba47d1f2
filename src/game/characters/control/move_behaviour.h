#pragma once

#include "base/math.h"
#include "game/characters/behaviours/character_behaviour.h"
#include "game/characters/control/i_movable.h"

namespace fennick {

class Collider;
class RigidBody;

/// Base of the behaviours that move a character.
class MoveBehaviour : public CharacterBehaviour, public IMovable {
public:
    explicit MoveBehaviour(const Ref<Character>& character);

    void TickFrame() override {}
    void Move() override;
    virtual Vec3 GetNextPosition() = 0;

    /// Tells the listeners and the animator.
    void SetMovingState(bool isMoving);
    Vec3 GetMoveDistance(Vec3 nextMovePosition) const;
    /// Leaves a puff of dust, unless the last was only just left.
    void SpawnSmoke(Vec3 position);

protected:
    const Ref<RigidBody> rBody;
    const Ref<Collider> selfCollider;
    /// Where the character's last step began.
    Vec3 previousPosition = kZero;

private:
    float lastProducedSmokeTime = -kInfinity;
};

}  // namespace fennick
