/*
 * Runs a closet's door and its single occupant. Each frame the player's distance decides whether
 * the shared buttons show and whether presses are answered. A door swing locks the door until a
 * timed sequence flips its state. An occupant is admitted and hidden at once, and is let go only
 * when the jump out lands or `PresentOccupant` cuts it short. `IsLock` guards the door, while
 * `IsContain` and `isLeaving` guard the occupant.
 */
#include "game/world/closets/closet_controller.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/input_manager.h"
#include "game/characters/control/manual_mover.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/controls/player_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"
#include "game/world/disguise/disappear_effect.h"
#include "game/world/doors/door_animation_handler.h"
#include "game/world/doors/door_type.h"

namespace fennick {
namespace {

constexpr float kReach = 5;
constexpr float kSwingSeconds = 0.6f;
// Counted from the end of the opening swing, not from its start.
constexpr float kBotOpenSeconds = 15;
constexpr float kJumpHeight = 3;
constexpr float kJumpSeconds = 0.5f;
constexpr int kHideSound = 0;
constexpr int kLeaveSound = 1;

/// Where the camera stands from the player.
struct View {
    float height;
    float distance;
};
constexpr View kHiddenView{2, 6.5f};
constexpr View kFreeView{0, 5.5f};

void SetView(View view) {
    const Ref<CameraController> camera = GameManager::Instance->mainCamera;
    camera->TargetHeight = view.height;
    camera->cameraOffset = view.distance;
}

/// The player jumps in facing the back wall, where there is nothing to see.
void TurnViewToDoors(const Character& player, Vec3 outwards) {
    // Under any other active behaviour the cast gives null and the view is left as it is.
    if (auto* const manual = dynamic_cast<ManualBehaviour*>(player.characterFSM->activeBehaviour.Get())) {
        manual->mover->TurnViewTo(outwards, kJumpSeconds);
    }
}

void HideButtons(const PlayerController& controls) {
    controls.OpenButton->SetActive(false);
    controls.CloseButton->SetActive(false);
}

}  // namespace

CONTENT_TYPE(ClosetController);

void ClosetController::Describe(Schema<ClosetController>& schema) {
    schema.Required("typeData", &ClosetController::typeData);
    schema.Field("hidePos", &ClosetController::hidePos);
    schema.Field("OnInteract", &ClosetController::OnInteract);
    schema.AfterLoad(&CheckDoorParts);
}

void ClosetController::OnFirstFrame() {
    // Worked out once and reused for every exit, so a closet that moves later keeps its old
    // landing place.
    nearestPos = GetNearestPosition();
    EventBroker::GetInstance()->OnShowEnemy.Add(this, &ClosetController::ReleaseContainCharacter);
}

Vec3 ClosetController::GetHidePosition() const { return hidePos ? hidePos->GetPosition() : GetPosition(); }

// Searching only the closet's own floor keeps the occupant from landing on the other storey. A
// closet at height 0 searches "Floor2" and one at -3 searches "Floor1". If nothing is found, the
// hide position moved by the forward vector serves instead.
Vec3 ClosetController::GetNearestPosition() const {
    constexpr float kLowestUpstairsHeight = -1;
    constexpr float kGroundSearchDistance = 100;
    const NavAreas floor = NavAreas::Named(GetPosition().y >= kLowestUpstairsHeight ? "Floor2" : "Floor1");
    return Navigation::FindNearestPoint(GetHidePosition(), kGroundSearchDistance, floor)
        .value_or(GetHidePosition() + Object().GetForward());
}

void ClosetController::OnFrame() {
    if (isCountDown) currentTime += Time::GetDelta();
    Ref<Character> player = LevelManager::Instance ? LevelManager::Instance->player : nullptr;
    if (FennickLevelManager::Instance) player = FennickLevelManager::Instance->GetPlayer();
    // Without a player the timed closing waits too, although the count above goes on.
    if (!player) return;

    // Both sides are squared to spare a root: the player is in reach below 25, which is 5 units.
    UpdateButtons(DistanceSquared(GetPosition(), player->GetPosition()) < kReach * kReach);
    // Repeats each frame while the door swings shut, but the lock turns those calls away until
    // `FinishSwing` resets the time.
    if (currentTime >= kBotOpenSeconds) CloseDoor();
    if (isInteracting) AnswerButtons(player);
}

// A shield or a disguise that runs out makes its wearer catchable, wherever that is.
void ClosetController::OnAfterFrame() {
    if (containCharacter && containCharacter->CanDie()) containCharacter->SetCanDie(false);
}

void ClosetController::UpdateButtons(bool isInReach) {
    // Last frame's answer is kept so that the buttons are still hidden in the one frame in which
    // the player steps out of reach.
    const bool wasInReach = std::exchange(isInteracting, isInReach);
    const Ref<PlayerController> controls = PlayerController::Instance;
    // The buttons serve every closet, so one that is out of reach leaves them alone.
    if (!controls || !(isInReach || wasInReach)) return;
    if (!isInReach || IsLock) {
        // Hiding both during a swing is what clears the old button; the branch below only switches
        // one on and never switches the other off.
        HideButtons(*controls);
    } else {
        (IsOpen ? controls->CloseButton : controls->OpenButton)->SetActive(true);
    }
}

void ClosetController::AnswerButtons(const Ref<Character>& player) {
    if (InputManager::GetCloseInputDown()) {
        // `SetContain` must come last in this test because it takes the player in. If the closet
        // is occupied it refuses, and the door stays open.
        if (!IsOpen || IsLock || !SetContain(player)) return;
        CloseDoor();
        OnInteract.Raise();
    } else if (InputManager::GetOpenInputDown()) {
        OnInteract.Raise();
        ReleaseContainCharacter();
        // `OpenDoor` tests the same button press again, so it goes through in this frame unless
        // the door is open or locked.
        OpenDoor({});
    }
}

void ClosetController::OpenDoor(const RayHit& hit) {
    if (!IsOpen && !IsLock && InputManager::GetOpenInputDown()) SwingOpen(hit, Opener::Player);
}

void ClosetController::OpenDoorManual(const RayHit& hit) {
    if (IsOpen || IsLock) return;
    SwingOpen(hit, Opener::Bot);
    ReleaseContainCharacter();
}

// Also ends a bot's timed opening: swinging as the player stops the countdown.
void ClosetController::CloseDoor() {
    if (IsOpen && !IsLock) SwingShut(Opener::Player);
}

void ClosetController::CloseDoorManual() {
    if (IsOpen && !IsLock) SwingShut(Opener::Bot);
}

void ClosetController::SwingOpen(const RayHit& hit, Opener opener) {
    PlayDoorSound(*this, typeData->OpenSound);
    Find<DoorAnimationHandler>()->OpenDoorAnimation(hit, kSwingSeconds);
    Run(FinishSwing(opener));
}

void ClosetController::SwingShut(Opener opener) {
    PlayDoorSound(*this, opener == Opener::Bot ? typeData->OpenSound : typeData->CloseSound);
    // The handler is started first, so that the closet has the last word on the leaves' layer.
    Find<DoorAnimationHandler>()->CloseDoorAnimation(kSwingSeconds);
    Run(FinishSwing(opener));
}

// Serves both directions, since it simply flips `IsOpen` after the swing. Until then `IsOpen`
// holds the old state, so callers have to look at `IsLock` as well.
Sequence ClosetController::FinishSwing(Opener opener) {
    IsLock = true;
    co_await Seconds(kSwingSeconds);
    IsLock = false;
    IsOpen = !IsOpen;
    // Only a bot's swing starts the count; a player's swing stops it, so a door the player opened
    // stays open.
    isCountDown = opener == Opener::Bot;
    currentTime = 0;
    if (!IsOpen) Helper::SetLayerRecursively(Object(), Layers::Named("Closet"));
}

bool ClosetController::SetContain(const Ref<Character>& character) {
    constexpr float kPuffHeight = 2;
    if (IsContain) return false;
    Admit(character);
    // The puff is placed before the jump begins, so it marks where the character vanished.
    PlayDisappearEffect(character->GetPosition() + kUp * kPuffHeight);
    jump = Tweens::Jump(character->Object(), GetHidePosition(), kJumpHeight, 1, kJumpSeconds);
    if (character->IsPlayer()) TurnViewToDoors(*character, Object().GetForward());
    jump.OnComplete(this, [this] { LandInside(); });
    // Does not wait for the landing: the renderers are already off while the body is still
    // jumping.
    Conceal(character);
    return true;
}

bool ClosetController::SetContainManual(const Ref<Character>& character) {
    if (IsContain) return false;
    Admit(character);
    // No jump means no `LandInside`, so the body is not made kinematic and movement stays off.
    character->Object().SetPosition(GetHidePosition());
    Conceal(character);
    return true;
}

// Claims the closet before anything else happens, so a second character is refused even while the
// first is still in the air.
void ClosetController::Admit(const Ref<Character>& character) {
    IsContain = true;
    containCharacter = character;
    character->SetCanMove(false);
    character->SetCanDie(false);
}

void ClosetController::Conceal(const Ref<Character>& character) {
    EventBroker::GetInstance()->EmitCharacterUnprop(character);
    character->skinChanger->HideAllRenderers();
    SoundManager::GetInstance()->PlayClosetSound(kHideSound, character->audioSource);
    EventBroker::GetInstance()->EmitCharacterInCloset(character);
}

void ClosetController::LandInside() {
    SetView(kHiddenView);
    // A kinematic body is not pushed by forces or gravity, so the occupant stays where the jump
    // ended.
    containCharacter->rBody->SetKinematic(true);
    // The player may look round; the body stays put.
    if (containCharacter->IsPlayer()) containCharacter->SetCanMove(true);
}

void ClosetController::ReleaseContainCharacter() {
    // `IsContain` stays true during the jump out, so `isLeaving` is what keeps a second call from
    // starting that jump over.
    if (!IsContain || isLeaving) return;
    const Ref<Character> character = containCharacter;
    // The occupant no longer exists, so there is nobody to move and only the claim is dropped.
    if (!character) {
        IsContain = false;
        return;
    }

    isLeaving = true;
    if (character->IsPlayer()) SetView(kFreeView);
    character->skinChanger->ShowAllRenderers(false);
    PlayDisappearEffect(character->GetPosition());
    EventBroker::GetInstance()->EmitCharacterUnprop(character);
    character->SetCanMove(false);
    SoundManager::GetInstance()->PlayClosetSound(kLeaveSound, character->audioSource);
    // The jump in may still be running, and two tweens would pull the same object to different
    // places.
    jump.Kill();
    jump = Tweens::Jump(character->Object(), nearestPos, kJumpHeight, 1, kJumpSeconds);
    jump.OnComplete(this, [this] { LandOutside(); });
}

// Needs an occupant, as `containCharacter` is used without a test. The jump is killed first so
// that it cannot move the character away from the place set here.
void ClosetController::PresentOccupant() {
    constexpr Vec3 kViewpoint{0, 1.5f, 2};
    jump.Kill();
    SetView(kFreeView);
    containCharacter->SetPosition(nearestPos);
    containCharacter->skinChanger->ShowAllRenderers(false);
    // Comes after the lines that use `containCharacter`, because it empties it.
    LandOutside();

    SceneObject& rig = GameManager::Instance->mainCamera->Object();
    Tweens::Kill(rig);
    // The camera stands 1.5 up and 2 out from the landing place, in the closet's own directions,
    // and looks back at the doors.
    rig.SetPose(nearestPos + Object().DirectionToWorld(kViewpoint), LookRotation(-Object().GetForward()));
    rig.SkipSmoothing();
}

void ClosetController::LandOutside() {
    // Sent while the closet still counts as occupied, so listeners see the state from before the
    // release.
    EventBroker::GetInstance()->EmitCharacterOutCloset(containCharacter);
    containCharacter->rBody->SetKinematic(false);
    containCharacter->SetCanDie(true);
    containCharacter->SetCanMove(true);
    // Has to be cleared in the same call that makes the character catchable, or `OnAfterFrame`
    // would take that back.
    containCharacter = nullptr;
    IsContain = false;
    isLeaving = false;
}

Sequence ClosetController::ShowFXDisappear(float delay, Ref<Character> character) {
    co_await Seconds(delay);
    // The character may have gone during the wait, so it is tested only now.
    if (character) PlayDisappearEffect(character->GetPosition());
}

}  // namespace fennick
