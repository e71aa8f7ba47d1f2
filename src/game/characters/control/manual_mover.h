#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/sequence.h"
#include "game/characters/control/move_behaviour.h"

namespace fennick {

class PerspectiveCamera;
class SceneObject;

/// Walks, turns and jumps the player's character by the touch controls, and aims the camera rig.
class ManualMover : public MoveBehaviour {
public:
    explicit ManualMover(const Ref<Character>& character);

    /// On walkable ground, or in water.
    bool IsGrounded = false;
    bool IsInWater = false;
    /// From a jump until the landing.
    bool IsJump = false;
    /// The stick is pushed, and the character may move.
    bool IsMoving = false;

    /// Looks, and jumps. A second call in one frame only smooths further.
    void TickFrame() override;
    /// The physics step: it walks, and turns the rig.
    void Move() override;
    /// The velocity of the walk, along the ground.
    Vec3 GetNextPosition() override;
    /// The physics step of a character that may not move.
    void Reset();
    /// Goes on looking from where the rig points now, after something else has turned it.
    void ApplyRotation();
    /// Swings the view round while the character may not move, and goes on looking from there.
    void TurnViewTo(Vec3 direction, float seconds);

    void RotateTPS();
    void RotateFPS();
    void CheckGround();
    bool IsNormalUnderSlopeLimit(Vec3 normal) const;
    Vec3 GetDirectionReorientedOnSlope(Vec3 direction, Vec3 slopeNormal) const;
    /// The same angle, from -180 to 180.
    static float Clamp180(float target);

private:
    void Look();
    void TurnRig(Vec3 forward, float smoothSeconds);
    Vec3 GetLookDirection() const;
    float GetEyePitch() const;
    void Jump();
    bool IsTreading() const;
    void StartFootsteps();
    template <class Hub>
    static Sequence StopFootstepsAfterWalk(Ref<Hub> hub, Ref<ManualMover> mover);

    const Ref<SceneObject> transform;
    const Ref<PerspectiveCamera> perspectiveCamera;
    /// The character's eye.
    const Ref<SceneObject> cameraTransform;
    /// The camera rig.
    const Ref<SceneObject> CamTransform;
    const LayerMask groundLayers;
    /// The upward speed that a jump adds.
    const float jumpForce;

    /// The look in degrees: upwards, and to the right.
    float rotationY = 0;
    float rotationX = 0;
    /// Where the rig should point. Zero until the first look in first person.
    Vec3 camDir = kZero;
    /// The next look in third person starts from where the cameras point.
    bool firstRun = true;
    /// The last look was in third person, so the body has yet to take the view's heading.
    bool hasLookedFromBehind = false;
    Vec3 characterRotateVel = kZero;
    Vec3 cameraRotateVel = kZero;

    Vec3 groundNormal = kUp;
    float m_LastTimeJumped = -kInfinity;
    JobHandle footsteps;
};

}  // namespace fennick
