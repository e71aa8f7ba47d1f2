#pragma once

#include "game/characters/control/move_behaviour.h"

namespace fennick {

class NavAgent;
class SceneObject;

/// Base of the movers that walk a bot over the navigation mesh, one step for each step of their machine.
class AIMover : public MoveBehaviour {
public:
    explicit AIMover(const Ref<Character>& character);

    const Ref<NavAgent>& GetAgent() const { return agent; }

    /// Walks at the character's speed, and lets it take pickups and use its weapon.
    void Move() override;

protected:
    /// Releases the agent, to go at this speed.
    void Walk(float speed) const;
    /// Starts the run animation.
    void SetRunning() const;
    /// Takes the pickups in reach, and lets the weapon, if there is one, attack by its own rules.
    void CollectAndUseWeapon() const;
    bool IsNearlyThere(float distance) const;
    Vec3 GetOwnPosition() const;

    const Ref<NavAgent> agent;
};

/// Stands and attacks.
class AIAttack : public AIMover {
public:
    using AIMover::AIMover;

    void Move() override;
    Vec3 GetNextPosition() override;
};

/// Runs to a thing, such as a weapon lying on the floor.
class AIMoveToTarget : public AIMover {
public:
    using AIMover::AIMover;

    Ref<SceneObject> Target;

    void Move() override;
    Vec3 GetNextPosition() override;
};

/// Walks to a place that it is given.
class AIMoveToPosition : public AIMover {
public:
    using AIMover::AIMover;

    /// Heads for the walkable point nearest to this one, or stays where it is when there is none near.
    Vec3 SetPosition(Vec3 goal);

    void Move() override;
    Vec3 GetNextPosition() override;

private:
    Vec3 position = kZero;
};

/// Walks on along the path that it was left with.
class AIFinishPath : public AIMover {
public:
    using AIMover::AIMover;

    Vec3 GetNextPosition() override;
};

}  // namespace fennick
