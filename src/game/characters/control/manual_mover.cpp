/*
 * Turns the stick, look pad and jump button into the player's motion. `TickFrame` takes the look
 * input, turns the view, checks the ground and handles jumps; `Move` sets the body's velocity from
 * the stick and the ground normal which that check left behind. The look lives in two angles,
 * `rotationX` for the heading and `rotationY` for the pitch with up positive, and `ApplyRotation`
 * reads them back from the rig after something else has turned it. Footsteps start from `Move` and
 * are ended by a routine on the sound hub.
 */
#include "game/characters/control/manual_mover.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/camera/camera_config.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/input_manager.h"
#include "game/data/roles/role_data.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/interaction/fps_anim_handler.h"
#include "game/household/interaction/interact_event_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

constexpr float kFirstPersonSmoothSeconds = 0.1f;
constexpr float kThirdPersonSmoothSeconds = 0.07f;

// The house level's rig takes precedence. One of the two managers must exist before a mover is
// built, as the constructor already asks for the rig.
CameraController& GetRig() {
    const auto& house = FennickLevelManager::Instance;
    return house ? *house->cameraCtrl : *GameManager::Instance->mainCamera;
}
const CameraConfig& GetCameraConfig() {
    const auto& house = FennickLevelManager::Instance;
    return house ? *house->CameraConfig : *GameManager::Instance->cameraConfig;
}

void TurnSmoothly(SceneObject& object, Vec3 forward, Vec3& velocity, float smoothSeconds) {
    object.SetForward(SmoothDamp(object.GetForward(), forward, velocity, smoothSeconds, Time::GetDelta()));
}

}  // namespace

// Members are initialised in the order in which the class declares them, so `transform` and
// `cameraTransform` have to be declared ahead of the two angles, which are read from them.
ManualMover::ManualMover(const Ref<Character>& character)
    : MoveBehaviour(character),
      transform(character->Object()),
      perspectiveCamera(character->perspectiveCamera),
      cameraTransform(perspectiveCamera->GetCameraTransform()),
      CamTransform(GetRig().Object()),
      groundLayers(LayerMask::Of(
          {"Default", "Closet", "Wall", "Furnitures", "InteractableObject", "Digable", "Ridable", "Pool", "Floor"})),
      jumpForce(character->jumpHeight),
      rotationY(GetEyePitch()),
      rotationX(transform->GetLocalEuler().y) {}

void ManualMover::TickFrame() {
    if (perspectiveCamera->perspective == Perspective::ThirdPerson) {
        RotateTPS();
    } else {
        RotateFPS();
    }

    CheckGround();
    if (!IsGrounded) return;
    if (InputManager::GetJumpInputDown()) {
        // The first grounded frame after a jump clears the flag, so the animation is stopped once
        // per landing. `CheckGround` reports no ground for 0.2 seconds after take-off, so the
        // start is not taken for a landing.
        Jump();
    } else if (std::exchange(IsJump, false) && InteractManager::Instance) {
        InteractManager::Instance->fpsAnimHandler->StopAnimJump();
    }
}

void ManualMover::Jump() {
    IsJump = true;
    m_LastTimeJumped = Time::GetGameTime();
    // `VelocityChange` adds `jumpForce` directly to the speed, whatever the body's mass.
    rBody->AddForce(kUp * jumpForce, ForceMode::VelocityChange);
    if (const Ref<InteractManager> paws = InteractManager::Instance) {
        paws->fpsAnimHandler->PlayAnimJump();
        paws->eventController->OnJump.Raise();
    } else if (SoundManager::HaveInstance()) {
        SoundManager::GetInstance()->PlayJumpSound(character->role, character->audioSource);
    }
}

void ManualMover::Move() {
    MoveBehaviour::Move();
    const Vec3 walk = GetNextPosition();
    const bool moving = walk != kZero;
    SetMovingState(moving);

    if (moving && perspectiveCamera->perspective == Perspective::ThirdPerson) {
        // A `turningSpeed` of 180 and a step of 0.02 seconds allow 7.2 degrees.
        const float maxDegrees = 2 * character->dataRole->turningSpeed * Time::GetDelta();
        transform->SetRotation(RotateTowards(transform->GetRotation(), LookRotation(Flat(walk)), maxDegrees));
    }
    // The vertical speed is kept, so gravity and a jump carry on while the stick sets the rest.
    rBody->SetVelocity({walk.x, rBody->GetVelocity().y, walk.z});
    TurnRig(camDir, kFirstPersonSmoothSeconds);
}

// Returns a velocity rather than a position. It also refreshes `IsMoving`, which has to happen
// before `StartFootsteps` reads it.
Vec3 ManualMover::GetNextPosition() {
    const Vec2 input = InputManager::GetMoveInput();
    IsMoving = input != Vec2(0) && character->CanMove();
    StartFootsteps();

    // How far the stick is pushed makes no difference to the speed.
    const Vec3 direction = Normalized(Flat(CamTransform->GetForward() * input.y + CamTransform->GetRight() * input.x));
    return GetDirectionReorientedOnSlope(direction, groundNormal) * character->GetSpeed();
}

void ManualMover::Reset() {
    firstRun = true;
    IsMoving = false;
    rBody->SetVelocity(kZero);
}

void ManualMover::RotateTPS() {
    // The first third-person frame takes its angles from where the rig already points, so the view
    // does not jump to an old look.
    if (std::exchange(firstRun, false)) {
        rotationY = GetEyePitch();
        rotationX = CamTransform->GetEuler().y;
    }
    Look();
    TurnRig(GetLookDirection(), kThirdPersonSmoothSeconds);
    hasLookedFromBehind = true;
}

void ManualMover::RotateFPS() {
    Look();
    camDir = GetLookDirection();
    const Vec3 heading = Euler(0, rotationX, 0) * kForward;
    if (std::exchange(hasLookedFromBehind, false)) {
        // The view drops into the eye with its own heading, and a body that faced elsewhere would swing round in
        // front of it; it turns with the cut instead.
        transform->SetForward(heading);
        characterRotateVel = kZero;
        return;
    }
    TurnSmoothly(*transform, heading, characterRotateVel, kFirstPersonSmoothSeconds);
}

void ManualMover::TurnRig(Vec3 forward, float smoothSeconds) {
    // The player can move just before the zoom-in and after a loss on time, and would spoil the aim of both shots.
    if (GetRig().isTweening) return;
    TurnSmoothly(*CamTransform, forward, cameraRotateVel, smoothSeconds);
}

void ManualMover::Look() {
    const CameraConfig& config = GetCameraConfig();
    const Vec2 look = InputManager::GetLookInput();
    // The heading wraps and the pitch stops at its limits: 350 plus 20 becomes 10, while 20 plus 5
    // with a maximum of 22 becomes 22.
    rotationX = std::fmod(rotationX + look.x * config.GetSensitivityX(), 360.f);
    rotationY = std::clamp(rotationY + look.y * config.GetSensitivityY(), config.minimumY, config.maximumY);
}

Vec3 ManualMover::GetLookDirection() const { return Euler(-rotationY, rotationX, 0) * kForward; }

// The transform counts downward pitch as positive, hence the minus. An angle of 350 becomes -350
// and wraps to 10, which is 10 degrees up.
float ManualMover::GetEyePitch() const { return Clamp180(-cameraTransform->GetLocalEuler().x); }

void ManualMover::ApplyRotation() {
    rotationY = Clamp180(-CamTransform->GetEuler().x);
    rotationX = Clamp180(CamTransform->GetLocalEuler().y);
    // A physics step may come before the next look.
    camDir = GetLookDirection();
    characterRotateVel = cameraRotateVel = kZero;
}

// The tween bypasses the two angles, so they are read back when it ends; otherwise the next look
// would go on from the old heading.
void ManualMover::TurnViewTo(Vec3 direction, float seconds) {
    Tweens::Rotate(CamTransform, LookRotation(direction), seconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        ApplyRotation();
        camDir = GetLookDirection();
        cameraRotateVel = kZero;
    });
}

// Wraps rather than clamps: 270 becomes -90 and -200 becomes 160.
float ManualMover::Clamp180(float target) {
    const float angle = std::fmod(target, 360.f);
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

void ManualMover::CheckGround() {
    constexpr float kGroundCheckDistance = 0.5f;
    constexpr float k_GroundCheckDistanceInAir = 0.7f;
    // Seconds. The ground is still in reach just after take-off, and must not grant a second jump.
    constexpr float k_JumpGroundingPreventionTime = 0.2f;

    // Has to be worked out before `IsGrounded` is cleared, because it depends on the previous
    // result.
    const float maxDistance = IsGrounded ? kGroundCheckDistance : k_GroundCheckDistanceInAir;
    IsGrounded = IsInWater = false;
    groundNormal = kUp;
    if (Time::GetGameTime() - m_LastTimeJumped < k_JumpGroundingPreventionTime) return;

    std::array<RayHit, 5> raycastHits;
    const Bounds bounds = selfCollider->GetBounds();
    const int count = Physics::CastBox({bounds.GetCenter(), kDown}, bounds.GetExtents(),
                                       selfCollider->Object().GetRotation(), maxDistance, raycastHits, {groundLayers});
    // Only the first `count` entries are filled. Triggers other than water and the player's own
    // body are passed over, and the first hit that gives footing or is water ends the search.
    for (const RayHit& hit : std::span(raycastHits).first(count)) {
        if (hit.collider->IsTrigger() && !hit.collider->HasTag("Water")) continue;
        if (hit.collider->GetBody() == rBody) continue;

        groundNormal = hit.normal;
        const bool walkable = IsNormalUnderSlopeLimit(hit.normal);
        IsInWater = !walkable && hit.Object().HasTag("Water");
        IsGrounded = walkable || IsInWater;
        if (IsGrounded) return;
    }
}

bool ManualMover::IsNormalUnderSlopeLimit(Vec3 normal) const {
    constexpr float kSlopeLimitDegrees = 70;
    constexpr float kRounding = 0.001f;
    return Angle(transform->GetUp(), normal) <= kSlopeLimitDegrees + kRounding;
}

Vec3 ManualMover::GetDirectionReorientedOnSlope(Vec3 direction, Vec3 slopeNormal) const {
    // The inner cross product is the axis to the side, and crossing the slope's normal with it
    // gives the same heading within the slope. On level ground the direction comes back as it was.
    return Normalized(cross(slopeNormal, cross(direction, transform->GetUp())));
}

// `character` is checked because the routine on the hub may still ask when the mover is no longer
// stepped. A time scale of 0 counts as standing, which silences a pause.
bool ManualMover::IsTreading() const {
    return IsMoving && !IsJump && !IsInWater && character && character->IsRunning() && character->CanMove() &&
           Time::GetScale() > 0;
}

void ManualMover::StartFootsteps() {
    if (!IsTreading()) return;
    const auto playOn = [this](const auto& hub) {
        // Asked for in every step, because any character that is halted stops the loop.
        hub->PlayFootStep(character->stepSound);
        // The handle keeps to one watcher per walk, although this runs on every step.
        if (!footsteps.IsRunning()) footsteps = hub->Run(StopFootstepsAfterWalk(hub, *this));
    };
    if (SoundController::Instance) {
        playOn(SoundController::Instance);
    } else if (SoundManager::HaveInstance()) {
        playOn(SoundManager::GetInstance());
    }
}

// The hub runs this, because a character that is caught, paused or gone no longer steps its mover.
template <class Hub>
Sequence ManualMover::StopFootstepsAfterWalk(Ref<Hub> hub, Ref<ManualMover> mover) {
    while (mover && mover->IsTreading()) co_await NextFrame();
    hub->StopFootStep();
}

}  // namespace fennick
