#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class AudioListener;
class Camera;
class Character;

/// The camera rig of both modes. In play it sits at its target's eye while the mover turns it; round a chase level it
/// flies to the lobby, zooms in on the player and zooms out at the end.
class CameraController : public Component {
public:
    NESTED_NAMED_ENUM(CameraState, None, FirstPerson, ThirdPerson_MovingIn, ThirdPerson_MovingInAndRotate,
                      ThirdPerson_MovingOut);

    /// Fields of view in degrees.
    static constexpr float kNormalView = 60;
    static constexpr float kScopedView = 25;

    static void Describe(Schema<CameraController>& schema);

    Ref<Camera> camera;
    /// Draws the first-person limbs and weapon over the world.
    Ref<Camera> WeaponCamera;
    Ref<Character> target;
    CameraState state = CameraState::None;
    /// Asks for the third-person moves: the zoom-in of the countdown, or the zoom-out of a decided level.
    bool isTweening = false;
    /// How far behind the eye the third-person point is, and how far above.
    float cameraOffset = 6.5f;
    float TargetHeight = 0;
    /// What the third-person point stays in front of.
    LayerMask thirdPersonObstructMask;

    void SetTargetFollow(const Ref<Character>& character);
    void SetFollow(bool isFollow);
    void RunAnimationWhenPlay() { SetFollow(true); }
    /// Stops following, and flies to this pose.
    void SetupCameraInLobby(const Ref<SceneObject>& camTransform, Callback done = {});
    void SetBias(Vec2 bias);
    /// The kick of a shot: the view narrows for an instant.
    void Recoil(float magnitude, bool IsScope);

    void SetInClosetMask() { thirdPersonObstructMask = inClosetMask; }
    void SetNormalMask() { thirdPersonObstructMask = normalMask; }
    void OnCharacterInCloset(const Ref<Character>& character);
    void OnCharacterOutCloset(const Ref<Character>& character);

    /// The point from which the target is seen from behind along this direction, in front of whatever is in the way.
    Vec3 GetCameraPosition(Vec3 offsetDirection) const;
    Vec3 GetCameraPosition() const { return GetCameraPosition(Object().GetForward()); }

    void FollowTarget();
    void FollowAsFirstPerson();
    void FollowAsThirdPerson();
    void ThirdPersonQuickZoomIn();
    // Only the first zoom-out counts, until the rig has followed or zoomed in again.
    void ThirdPersonZoomOut();
    void EndgameWinZoomOutPotrait();
    void ThirdPersonZoomOutLose();
    void MoveAudioListener();
    void SetGroundHeight();

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { FollowTarget(); }
    void OnAfterFrame() override { MoveAudioListener(); }

    Vec3 GetEyePosition() const;
    Sequence ZoomIn();
    Vec3 FindZoomOutPoint(Vec3 from, Vec3 offset) const;
    void ZoomOut(Quat rotation, Vec3 position);
    void WidenForPortrait(float fullDistance, float distanceTaken);
    /// Back to the normal lens, from a widened portrait.
    void ResetView();

    Ref<AudioListener> audioListener;
    /// From the target's eye to where a zoom-out ends.
    Vec3 positionOffsetIngame = kZero;
    LayerMask inClosetMask;
    LayerMask normalMask;

    bool isFollowing = false;
    bool forceThirdPersonCamera = false;
    /// A taller target is seen from further off.
    float heightOffset = 0;
    float groundY = 0;
    Vec2 cameraBias{1, 1};
    JobHandle zoomIn;
};

}  // namespace fennick
