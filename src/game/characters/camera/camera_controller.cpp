/*
 * Places the camera rig on each physics step through `FollowTarget`, which chooses between the
 * first-person eye and tweened third-person shots. `state` records the latest shot: the shots
 * check it so that repeated steps do not restart a tween, and first person checks it to know when
 * to cut and clean up. A target has to be set before following begins. The shot is picked from the
 * level's result, and the zoom-outs share `FindZoomOutPoint` and `ZoomOut` to stop at walls and
 * start the flight.
 */
#include "game/characters/camera/camera_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"

namespace fennick {
namespace {

constexpr float kZoomOutPitchDegrees = 6;
/// How wide the lens may open for a portrait that a wall has brought in close.
constexpr float kWidestPortraitView = 85;

}  // namespace

CONTENT_TYPE(CameraController);

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Required("camera", &CameraController::camera);
    schema.Required("WeaponCamera", &CameraController::WeaponCamera);
    schema.Required("audioListener", &CameraController::audioListener);
    schema.Field("positionOffsetIngame", &CameraController::positionOffsetIngame);
    schema.Field("cameraOffset", &CameraController::cameraOffset);
    schema.Field("inClosetMask", &CameraController::inClosetMask);
    schema.Field("normalMask", &CameraController::normalMask);
}

void CameraController::OnFirstFrame() {
    const Ref<EventBroker> broker = EventBroker::GetInstance();
    broker->OnCharacterInCloset.Add(this, &CameraController::OnCharacterInCloset);
    broker->OnCharacterOutCloset.Add(this, &CameraController::OnCharacterOutCloset);
}

void CameraController::OnCharacterInCloset(const Ref<Character>& character) {
    if (character->IsPlayer()) SetInClosetMask();
}

void CameraController::OnCharacterOutCloset(const Ref<Character>& character) {
    if (character->IsPlayer()) SetNormalMask();
}

void CameraController::SetTargetFollow(const Ref<Character>& character) {
    constexpr float kHeightAllowance = 2;
    constexpr float kLeastHeightOffset = 1.5f;
    target = character;
    // An eye at y 5 gives an offset of 3, while one at y 3 gets the least value of 1.5 instead of
    // 1.
    heightOffset = std::max(GetEyePosition().y - kHeightAllowance, kLeastHeightOffset);
    SetNormalMask();
}

void CameraController::SetFollow(bool isFollow) {
    isFollowing = isFollow;
    if (!isFollow) return;
    if (!target) {
        Log::Error("isFollow is set to true but there is no target is set! SetTargetFollow must be called first!");
        return;
    }
    FollowTarget();
    SetGroundHeight();
}

void CameraController::SetBias(Vec2 bias) {
    cameraBias = bias;
    SetTargetFollow(target);
}

void CameraController::SetGroundHeight() {
    constexpr float kReach = 3;
    const Vec3 feet = target->GetPosition();
    const std::optional<RayHit> hit = Physics::CastRay({feet, kDown}, kReach, {LayerMask::Of({"Default"})});
    groundY = hit ? hit->point.y : feet.y;
}

// Runs after each frame whether or not the rig follows, so sound is heard from the target's place
// even while the camera is away on a shot.
void CameraController::MoveAudioListener() {
    if (target) audioListener->Object().SetPosition(target->GetPosition());
}

Vec3 CameraController::GetEyePosition() const { return target->perspectiveCamera->GetCameraTransform()->GetPosition(); }

void CameraController::SetupCameraInLobby(const Ref<SceneObject>& camTransform, Callback done) {
    constexpr float kFlightSeconds = 1;
    // Following has to end first, or the next physics step would put the rig back at the eye.
    // Older tweens on the rig and the lens go too, as they would compete with this flight.
    SetFollow(false);
    Tweens::Kill(Object());
    ResetView();
    Tweens::Move(Object(), camTransform->GetPosition(), kFlightSeconds).OnComplete(this, std::move(done));
    Tweens::Rotate(Object(), camTransform->GetRotation(), kFlightSeconds);
}

void CameraController::Recoil(float magnitude, bool IsScope) {
    constexpr float kDegreesPerMagnitude = 1.5f;
    constexpr float kKickSeconds = 0.07f;
    const float view = IsScope ? kScopedView : kNormalView;
    // The kick is a share of the present view, so it looks alike through a scope: a magnitude of 2
    // takes 60 to 57 and 25 to 23.75, which is 5 percent each time.
    const float kicked = view - magnitude * kDegreesPerMagnitude * view / kNormalView;
    for (const Ref<Camera>& lens : {camera, WeaponCamera}) {
        Tweens::Field(lens, &Camera::fieldOfView, kicked, kKickSeconds)
            .SetEase(Ease::Linear)
            .OnComplete(lens, [lens, view] { lens->fieldOfView = view; });
    }
}

void CameraController::FollowTarget() {
    if (!isFollowing || !target) return;
    // `forceThirdPersonCamera` stays on from the start of the zoom-in until it lands, so that
    // first person does not pull the rig back halfway.
    if (isTweening || forceThirdPersonCamera) {
        FollowAsThirdPerson();
    } else {
        FollowAsFirstPerson();
    }
}

void CameraController::FollowAsFirstPerson() {
    const CameraState before = std::exchange(state, CameraState::FirstPerson);
    // A quick revival comes while the zoom-out is still pulling.
    if (before == CameraState::ThirdPerson_MovingOut) {
        Tweens::Kill(Object());
        ResetView();
    }
    Object().SetPosition(GetEyePosition());
    // The way to the eye leads through the character's head, so it is a cut.
    if (before != CameraState::FirstPerson) Object().SkipSmoothing();
}

void CameraController::FollowAsThirdPerson() {
    if (!LevelManager::Instance) return;
    switch (LevelManager::Instance->Result) {
        case LevelResult::Lose: return ThirdPersonZoomOut();
        case LevelResult::Win: return EndgameWinZoomOutPotrait();
        case LevelResult::NotDecided:
            if (GameManager::Instance->GetCurrentGameState() == GameState::PRE_START_GAME) ThirdPersonQuickZoomIn();
    }
}

void CameraController::ThirdPersonQuickZoomIn() {
    // Two guards are needed because `ZoomIn` waits a frame before it sets `state`: the job handle
    // covers that frame, and the state covers the flight, which outlasts the routine.
    if (state != CameraState::ThirdPerson_MovingIn && !zoomIn.IsRunning()) zoomIn = Run(ZoomIn());
}

Sequence CameraController::ZoomIn() {
    constexpr float kTiltUpDegrees = 30;
    constexpr float kTurnSeconds = 1;
    constexpr float kMoveSeconds = 1.5f;
    co_await NextFrame();
    if (!target) co_return;

    target->SetCanMove(false);
    forceThirdPersonCamera = true;
    state = CameraState::ThirdPerson_MovingIn;
    // Multiplying on the right tilts about the rig's own axis. The end position is worked out from
    // this final rotation, not the present one, because turn and move run at the same time.
    const Quat rotation = Object().GetRotation() * Euler(-kTiltUpDegrees, 0, 0);
    Tweens::Rotate(Object(), rotation, kTurnSeconds);
    Tweens::Move(Object(), GetCameraPosition(rotation * kForward), kMoveSeconds)
        .SetEase(Ease::OutQuart)
        .OnComplete(this, [this] {
            forceThirdPersonCamera = isTweening = false;
            if (target) target->SetCanMove(true);
        });
}

// Casts two parallel rays, 0.2 to either side of the line from the target to the camera, so that
// an edge beside that line is noticed too. The unobstructed point is the starting result, and a
// blocked one replaces it when it is nearer to the eye.
Vec3 CameraController::GetCameraPosition(Vec3 offsetDirection) const {
    constexpr float kHalfWidth = 0.2f;
    const Vec3 eye = GetEyePosition();
    const Vec3 base = eye + kUp * TargetHeight;
    const Vec3 offset = -offsetDirection * (cameraOffset + heightOffset);
    const Vec3 side = Normalized(cross(offset, kUp)) * kHalfWidth;
    const Vec3 pull = Normalized(offset) * (0.5f + 0.1f * heightOffset);

    Vec3 result = base + offset;
    for (const Vec3& shift : {-side, side}) {
        const std::optional<RayHit> hit =
            Physics::CastRay({base + shift, offset}, length(offset), {thirdPersonObstructMask, Triggers::Ignore});
        if (!hit) continue;
        // Taking off `shift` returns to the middle line, and `pull` moves toward the target. With
        // a `cameraOffset` of 6.5 and a `heightOffset` of 1.5 the pull is 0.65, so a hit 4 units
        // out gives 3.35.
        const Vec3 inFront = hit->point - shift - pull;
        if (distance(inFront, eye) < distance(result, eye)) result = inFront;
    }
    return result;
}

void CameraController::ThirdPersonZoomOut() {
    constexpr float kOpilaShift = 1.1f;
    if (state == CameraState::ThirdPerson_MovingOut) return;
    const Vec3 extra = target->role == Role::Opila ? kRight * kOpilaShift : kZero;
    ZoomOut(Euler(kZoomOutPitchDegrees, 0, 0), FindZoomOutPoint(GetEyePosition(), positionOffsetIngame + extra));
}

void CameraController::EndgameWinZoomOutPotrait() {
    constexpr float kCloser = 0.9f;
    constexpr float kHiderDrop = 1.25f, kSeekerDrop = 0.25f;
    if (state == CameraState::ThirdPerson_MovingOut) return;
    // Keeps the rig's heading and turns the offset with it, so the camera backs away along the
    // present view; the losing shots use a fixed heading of 0.
    const Quat rotation = Euler(kZoomOutPitchDegrees, Object().GetEuler().y, 0);
    const Vec3 drop = kDown * (EnumUti::IsPropTeam(target->role) ? kHiderDrop : kSeekerDrop);
    const Vec3 eye = GetEyePosition();
    const Vec3 offset = rotation * positionOffsetIngame * kCloser + drop;
    const Vec3 position = FindZoomOutPoint(eye, offset);
    ZoomOut(rotation, position);
    WidenForPortrait(length(offset), distance(position, eye));
}

// A wall behind the winner stops the lens short, where the winner would fill the picture and crowd the panel. The lens
// opens to take in about what it would have from the full distance.
void CameraController::WidenForPortrait(float fullDistance, float distanceTaken) {
    constexpr float kWidenSeconds = 1;
    constexpr float kLeastDistance = 0.01f;
    // Half the picture's height at unit distance. With 3 of 4 units taken the view becomes about
    // 75 degrees; with 2 of 4 it would be 98 and is held at 85. The least distance avoids a
    // division by zero.
    const float halfHeight =
        std::tan(glm::radians(kNormalView / 2)) * fullDistance / std::max(distanceTaken, kLeastDistance);
    const float view = std::clamp(glm::degrees(2 * std::atan(halfHeight)), kNormalView, kWidestPortraitView);
    Tweens::Field(camera, &Camera::fieldOfView, view, kWidenSeconds).SetEase(Ease::OutQuint);
}

void CameraController::ResetView() {
    // The tween is killed first, as its next update would overwrite the value set here.
    Tweens::Kill(camera);
    camera->fieldOfView = kNormalView;
}

void CameraController::ThirdPersonZoomOutLose() {
    constexpr float kPitchDegrees = 50;
    constexpr int kLastEarlyLevel = 2;
    constexpr float kEarlyHeight = 9.5f, kHumanHeight = 6.5f, kOtherHeight = 12;
    if (state == CameraState::ThirdPerson_MovingOut) return;
    float height = EnumUti::IsHuman(target->role) ? kHumanHeight : kOtherHeight;
    // Early levels override the role: a human on level 2 gets 9.5 rather than 6.5.
    if (GameManager::Instance->dataLevel->displayLevel <= kLastEarlyLevel) height = kEarlyHeight;
    ZoomOut(Euler(kPitchDegrees, 0, 0), FindZoomOutPoint(target->GetPosition(), positionOffsetIngame) + kUp * height);
}

Vec3 CameraController::FindZoomOutPoint(Vec3 from, Vec3 offset) const {
    // A lens right on a wall would show what is behind it.
    constexpr float kWallClearance = 0.2f;
    const QueryFilter obstructions{LayerMask::Of({"Obstacle", "Wall", "Default", "Door", "House"}), Triggers::Ignore};
    const std::optional<RayHit> hit = Physics::CastRay({from, offset}, length(positionOffsetIngame), obstructions);
    // The clearance goes along the wall's normal, so it stays 0.2 even when the ray meets the wall
    // at a slant.
    return hit ? hit->point + hit->normal * kWallClearance : from + offset;
}

void CameraController::ZoomOut(Quat rotation, Vec3 position) {
    constexpr float kTurnSeconds = 0.1f;
    constexpr float kMoveSeconds = 1;
    // Makes further zoom-out calls return early. `FollowTarget` asks again on every physics step,
    // and each new tween would start the move over.
    state = CameraState::ThirdPerson_MovingOut;
    Tweens::Rotate(Object(), rotation, kTurnSeconds);
    Tweens::Move(Object(), position, kMoveSeconds).SetEase(Ease::OutQuint);
}

}  // namespace fennick
