/*
 * Runs the pet's interaction as one choice per frame. OnFrame takes the first that applies: a
 * running swipe, an object in use, a held object, a new swipe, and last the offer of things nearby
 * or in front. Offers set the buttons, and presses lead to the Check methods, which test the hands
 * again before they act. Throwing and eating go on as timed sequences, with the busy flag of the
 * animation handler keeping a second one from starting. Initialize must run first, as it sets up
 * the hands and the query buffers.
 */
#include "game/household/interaction/interact_manager.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/house/digging/digging_core.h"
#include "game/house/digging/ore_object.h"
#include "game/house/input/field_input_handler.h"
#include "game/house/input/input_handler.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/sound/ui_visual_effector.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/fps_anim_handler.h"
#include "game/household/interaction/interact_event_controller.h"
#include "game/household/naughty/player_attack_manager.h"
#include "game/household/objects/eatable_object.h"
#include "game/household/objects/shovel_object.h"
#include "game/household/reactions/spawning_manager.h"
#include "game/household/toys/fridge.h"

namespace fennick {
namespace {

using ButtonFlag = InputHandler::ButtonFlag;

/// A throw crosses the aim this far ahead.
constexpr float kThrowFocusDistance = 7;
/// The paw stays busy this long after the object has left it.
constexpr float kFollowThroughSeconds = 0.25f;

// Called with a delay, so the screens are looked up at that moment and may be gone by then.
void PlayClawSlash(int atkIndex) {
    const Ref<UiBrain> screens = UiBrain::Instance;
    if (!screens) return;
    if (atkIndex == FpsAnimHandler::kLeftPaw) {
        screens->uiVisualEffector->PlayClawSlashLeft();
    } else {
        screens->uiVisualEffector->PlayClawSlashRight();
    }
}

}  // namespace

CONTENT_TYPE(InteractManager);

void InteractManager::Describe(Schema<InteractManager>& schema) {
    schema.Required("collideHandler", &InteractManager::collideHandler);
    schema.Required("attackManager", &InteractManager::attackManager);
    schema.Required("eventController", &InteractManager::eventController);
    schema.Required("fpsAnimHandler", &InteractManager::fpsAnimHandler);
    schema.Field("inputHandler", &InteractManager::inputHandler);
    schema.Field("spawningManager", &InteractManager::spawningManager);
    schema.Field("diggingCore", &InteractManager::diggingCore);
    schema.Field("fridge", &InteractManager::fridge);
    schema.Field("objCrosshair", &InteractManager::objCrosshair);
    schema.Required("rayStartPoint", &InteractManager::rayStartPoint);
    schema.Field("rayLength", &InteractManager::rayLength);
    schema.Field("aimTolerance", &InteractManager::aimTolerance);
    schema.Field("maxRayCount", &InteractManager::maxRayCount);
    schema.Field("whatIsInteractable", &InteractManager::whatIsInteractable);
    schema.Field("whatIsWall", &InteractManager::whatIsWall);
    schema.Field("whatIsSolid", &InteractManager::whatIsSolid);
    schema.Required("rightHandHolder", &InteractManager::rightHandHolder);
    schema.Field("handForce", &InteractManager::handForce);
    schema.Field("throwCentering", &InteractManager::throwCentering);
    schema.Field("isOnFieldControl", &InteractManager::isOnFieldControl);
    schema.Field("fieldInputHandler", &InteractManager::fieldInputHandler);
    schema.Field("scanPoint", &InteractManager::scanPoint);
    schema.Field("typeInteractScan", &InteractManager::typeInteractScan);
    schema.Field("boxScanSize", &InteractManager::boxScanSize);
    schema.Field("sphereScanRadius", &InteractManager::sphereScanRadius);
}

// Both are defined here because the header only declares RayHit, and a vector of it needs the
// complete type to be built and destroyed.
InteractManager::InteractManager() = default;
InteractManager::~InteractManager() = default;

void InteractManager::OnCreate() { Instance = this; }

void InteractManager::Initialize() {
    attackManager->Initialize(collideHandler);
    rightHand = {.handHolder = rightHandHolder};
    interactHand = {};
    // These buffers are shared by the aim, sight and field queries, so the content of one is good
    // only until the next query that fills it.
    arrHits.resize(maxRayCount);
    arrFieldHits.resize(maxRayCount);
    if (diggingCore) diggingCore->Initialize();
    if (fridge) fridge->Initialize();
    if (spawningManager) spawningManager->Initialize();
    // In both modes, because button mode floats a button over its one object too.
    fieldInputHandler->Initialize();
    isInitialized = true;
}

void InteractManager::OnFrame() {
    if (!isInitialized) return;
    // Nothing is offered and no press is read until the delayed call in StartAttack clears the
    // flag.
    if (isAttacking) {
        inputHandler->ToggleButton(ButtonFlag::NONE);
        return;
    }
    inputHandler->ToggleButton(ButtonFlag::ATTACK, rightHand.IsEmpty() && interactHand.IsEmpty());

    // An object in use comes before all else, even a held one: no throw, grab or swipe starts
    // until the object raises onEmptyInteractHand.
    if (!interactHand.IsEmpty()) {
        inputHandler->ToggleButton(ButtonFlag::NONE);
        WithdrawOffers();
    } else if (!rightHand.IsEmpty()) {
        // With a full paw only an ore can still be offered, so the highlight and the list of
        // nearby things are dropped before HandleHeldObject.
        SetFrontObject(nullptr);
        detectedInteractableObjects.clear();
        HandleHeldObject();
    } else if (inputHandler->GetAttackInputDown()) {
        StartAttack();
    } else if (isOnFieldControl) {
        OfferNearbyObjects();
    } else {
        OfferFrontObject();
    }
}

// Skipped during a swipe. The right hand is empty when one starts, so UpdateInGame(false) would
// lower the right paw before its swipe is over.
void InteractManager::OnAfterFrame() {
    if (!isInitialized || isAttacking) return;
    ToggleCrosshair(!rightHand.IsEmpty());
    fpsAnimHandler->UpdateInGame(!rightHand.IsEmpty());
}

void InteractManager::ToggleCrosshair(bool isOn) {
    // Called on each frame, so the object is touched only when its state has to change.
    if (objCrosshair->IsActiveSelf() != isOn) objCrosshair->SetActive(isOn);
}

void InteractManager::HandleHeldObject() {
    const bool isFree = !fpsAnimHandler->isRightHandBusy;
    if (rightHand.inHandObject.As<ThrowableObject>()) {
        inputHandler->ToggleButton(isFree ? ButtonFlag::THROW : ButtonFlag::NONE);
    }
    inputHandler->ToggleButton(ButtonFlag::EAT, isFree && rightHand.inHandObject.As<EatableObject>());
    const bool isShovel = static_cast<bool>(rightHand.inHandObject.As<ShovelObject>());
    inputHandler->ToggleButton(ButtonFlag::DIG, isFree && isShovel);

    // Nothing but an ore floats a button over it while the paw is full.
    if (!isShovel) inputHandler->ToggleButton(ButtonFlag::COLLECT, false);
    // The aim is tested only with a shovel in the paw. When OfferOre returns true its floating
    // button must stay up; in the other cases it is taken down.
    if (!isShovel || !OfferOre(CheckIsInFrontOfObject())) fieldInputHandler->UnattachObject();

    if (inputHandler->GetCollectInputDown()) CheckCollect();
    // The order matters when two presses fall in one frame. A throw marks the paw as busy at once,
    // so CheckEat right after it does nothing.
    if (inputHandler->GetThrowInputDown()) CheckThrow();
    if (inputHandler->GetEatInputDown()) CheckEat();
    if (inputHandler->GetDigInputDown()) CheckDig();
}

bool InteractManager::OfferOre(const Ref<InteractableObject>& aimed) {
    if (const auto ore = aimed.As<OreObject>()) {
        // When the aim goes from one ore to another, the button is taken off the first before it
        // is attached to the second.
        if (ore != lastCollectObject) fieldInputHandler->UnattachObject();
        lastCollectObject = ore;
        fieldInputHandler->AttachObjectToButton(ore);
        inputHandler->ToggleButton(ButtonFlag::COLLECT, true);
        return true;
    }
    inputHandler->ToggleButton(ButtonFlag::COLLECT, false);
    // Only the step off an ore detaches the button. Without this test the button of an ordinary
    // front object would be detached and attached again on each frame.
    if (lastCollectObject) {
        fieldInputHandler->UnattachObject();
        lastCollectObject = nullptr;
    }
    return false;
}

void InteractManager::CheckDig() {
    if (const auto shovel = rightHand.inHandObject.As<ShovelObject>()) shovel->Dig();
}

void InteractManager::CheckCollect() {
    // Empty unless the last aim was on an ore, so a stray press neither interacts nor raises
    // OnCollect.
    if (!lastCollectObject) return;
    Interact(lastCollectObject);
    eventController->OnCollect.Raise();
}

void InteractManager::OfferFrontObject() {
    inputHandler->ToggleButton(ButtonFlag::EAT, false);
    inputHandler->ToggleButton(ButtonFlag::DIG, false);
    const Ref<InteractableObject> object = CheckIsInFrontOfObject();
    // Ores come first and leave no front object, so they are taken with the collect button and
    // CheckGrab finds nothing to grab.
    if (OfferOre(object)) {
        SetFrontObject(nullptr);
        if (inputHandler->GetCollectInputDown()) CheckCollect();
        return;
    }
    if (!object) {
        WithdrawOffers();
        inputHandler->ToggleButton(ButtonFlag::NONE);
        return;
    }

    SetFrontObject(object);
    fieldInputHandler->AttachObjectToButton(object);
    if (object->typeInteract == TypeInteract::Grab) {
        inputHandler->ToggleButton(ButtonFlag::GRAB);
        if (inputHandler->GetGrabInputDown()) CheckGrab();
    } else {
        inputHandler->ToggleButton(ButtonFlag::INTERACT);
        if (inputHandler->GetInteractInputDown()) StartClickInteraction(object);
    }
}

void InteractManager::OfferNearbyObjects() {
    inputHandler->ToggleButton(ButtonFlag::EAT, false);
    inputHandler->ToggleButton(ButtonFlag::DIG, false);
    inputHandler->ToggleButton(ButtonFlag::COLLECT, false);
    inputHandler->ToggleButton(ButtonFlag::NONE);
    const std::vector<Ref<InteractableObject>> found = ScanField();
    if (found.empty()) {
        WithdrawOffers();
        return;
    }

    // Those that stay keep their order, so that no button changes its object under a finger.
    auto& offered = detectedInteractableObjects;
    // With A, B, C on offer and C, D, A found, B is erased and D is appended, which gives A, C, D.
    // The order of the scan plays no part for those that stay.
    std::erase_if(offered, [&](const auto& object) { return std::ranges::find(found, object) == found.end(); });
    for (const Ref<InteractableObject>& object : found) {
        if (std::ranges::find(offered, object) == offered.end()) offered.push_back(object);
    }
    fieldInputHandler->AttachObjectsToButtons(offered);
}

void InteractManager::WithdrawOffers() {
    SetFrontObject(nullptr);
    detectedInteractableObjects.clear();
    fieldInputHandler->UnattachObject();
}

void InteractManager::SetFrontObject(const Ref<InteractableObject>& object) {
    // Listeners hear of changes only. The old object loses its highlight before the new one gets
    // it, and a null object just clears.
    if (object == currentFrontObject) return;
    if (currentFrontObject) currentFrontObject->onToggleHighlight.Raise(false);
    currentFrontObject = object;
    if (object) object->onToggleHighlight.Raise(true);
}

// This and the three below take copies: they change the front object and the hands, which a caller may have passed.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InteractManager::HandleOnFieldInteract(Ref<InteractableObject> object) {
    // CheckGrab without an argument acts on the front object, so the pressed one has to become
    // that first.
    SetFrontObject(object);
    if (object->typeInteract == TypeInteract::Grab) {
        CheckGrab();
    } else if (interactHand.IsEmpty()) {
        StartClickInteraction(object);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InteractManager::StartClickInteraction(Ref<InteractableObject> object) {
    // The callback and the mark are both set before Interact. An object that finishes at once then
    // empties the hand properly; marked afterwards, it would block OnFrame with a use that is
    // already over.
    object->onEmptyInteractHand.Add(this, [this] { interactHand.EmptyHand(); });
    interactHand.SetHand(object);
    SetFrontObject(nullptr);
    Interact(object);
}

void InteractManager::Interact(const Ref<InteractableObject>& object) { object->Interact(); }

// A front object that is not grabable turns into an empty reference here, and the overload then
// does nothing.
void InteractManager::CheckGrab() { CheckGrab(currentFrontObject.As<GrabableObject>()); }

void InteractManager::CheckGrab(const Ref<GrabableObject>& grabableObject) {
    if (grabableObject && rightHand.IsEmpty()) Grab(grabableObject);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InteractManager::Grab(Ref<InteractableObject> object) {
    WithdrawOffers();
    rightHand.MoveToHand(object);
    // By now the object hangs under the holder and fills the right hand, so its own Interact
    // already finds it held.
    Interact(object);
    eventController->PlayGrabSound(!object->isCustomGrabSound, object->customGrabSound);
}

void InteractManager::CheckDrop() {
    if (const auto held = rightHand.inHandObject.As<GrabableObject>()) Drop(held);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InteractManager::Drop(Ref<GrabableObject> grabable) {
    // Must come before EmptyHand, since LetGoOf does nothing once the hand no longer holds the
    // object. The centering of 0 lets it fall from where the paw is.
    LetGoOf(grabable, 0);
    rightHand.EmptyHand();
    grabable->Trigger(kZero);
}

void InteractManager::CheckThrow() {
    const auto held = rightHand.inHandObject.As<GrabableObject>();
    if (held && !fpsAnimHandler->isRightHandBusy) Throw(held);
}

void InteractManager::Throw(const Ref<GrabableObject>& grabable) {
    fpsAnimHandler->ToggleThrow();
    Run(ThrowSteps(grabable));
}

// Takes its own reference, because the sequence outlives the call that starts it. If that is empty
// after the wait, the throw and its event are skipped, but the hand is still freed.
Sequence InteractManager::ThrowSteps(Ref<GrabableObject> grabable) {
    co_await Seconds(fpsAnimHandler->animThrowTime);
    if (grabable) {
        eventController->OnThrow.Raise();
        LetGoOf(grabable, throwCentering);
        // Worked out after LetGoOf has moved the object, so the push points from its real start to
        // the aim. Normalizing makes the push as strong as handForce, whatever the distance.
        const Vec3 focus = rayStartPoint->GetPosition() + rayStartPoint->GetForward() * kThrowFocusDistance;
        grabable->Trigger(Normalized(focus - grabable->GetMiddle()) * handForce);
    }
    // The hand still counts as full during this wait, because Drop only unparents. That keeps
    // OnFrame from offering a grab or a swipe too early.
    co_await Seconds(kFollowThroughSeconds);
    FreeRightHand(grabable);
}

void InteractManager::CheckEat() {
    const auto held = rightHand.inHandObject.As<EatableObject>();
    if (held && !fpsAnimHandler->isRightHandBusy) Eat(held);
}

void InteractManager::Eat(const Ref<EatableObject>& eatable) {
    fpsAnimHandler->ToggleEat();
    Run(EatSteps(eatable));
}

Sequence InteractManager::EatSteps(Ref<EatableObject> eatable) {
    co_await Seconds(fpsAnimHandler->animEatTime);
    // With the default times the food is eaten after 0.5 seconds and OnEat follows at 0.75.
    if (eatable) eatable->Eat();
    co_await Seconds(kFollowThroughSeconds);
    eventController->OnEat.Raise();
    // FreeRightHand only forgets the object, so it has to be taken off the holder first, while the
    // hand still knows it.
    if (rightHand.inHandObject == eatable) rightHand.Drop();
    FreeRightHand(eatable);
}

void InteractManager::FreeRightHand(const Ref<GrabableObject>& from) {
    // The pet may have been handed something else in the meantime.
    if (rightHand.inHandObject == from) rightHand.EmptyHand();
    // Cleared even if the hand now holds something else; otherwise CheckThrow and CheckEat would
    // refuse from then on.
    fpsAnimHandler->ToggleRightHandAnimating(false);
}

void InteractManager::LetGoOf(const Ref<GrabableObject>& held, float centering) {
    // An object that is not in the hand, or no longer hangs under the holder, is left where it is.
    // The slot itself stays filled for the caller to empty.
    if (rightHand.inHandObject != held || !held->Object().IsWithin(*rightHandHolder)) return;
    rightHand.Drop();

    const Vec3 eye = rayStartPoint->GetPosition();
    const Vec3 right = rayStartPoint->GetRight();
    // Removes a share of the sideways offset from the eye. For an object 0.4 to the right, a
    // centering of 0.5 moves it 0.2 to the left, 1 puts it in the middle and 0 leaves it.
    held->Object().MoveBy(-right * dot(held->GetMiddle() - eye, right) * centering);

    // The paw reaches through walls, floors and people. What it holds must start out on the pet's side of them.
    const Vec3 middle = held->GetMiddle();
    const float radius = length(held->naturalCollider->GetBounds().GetExtents());
    const float reach = distance(eye, middle);
    const Ray way{eye, Normalized(middle - eye)};
    // The ray goes on past the middle by the radius, so that a wall which the far side of the
    // object would poke into counts as well.
    if (const auto hit = Physics::CastRay(way, reach + radius, {whatIsSolid, Triggers::Ignore})) {
        // With a radius of 0.2, a wall at 0.9 puts the middle 0.7 from the eye. A wall at 0.1
        // would give a negative distance, so the object is put at the eye instead of behind it.
        held->Object().MoveBy(way.GetPoint(std::max(hit->distance - radius, 0.f)) - middle);
    }
}

void InteractManager::StartAttack() {
    isAttacking = true;
    attackEnd.Stop();
    // The swipe may break what is on offer, and a floating button left up would then grab a hidden thing.
    WithdrawOffers();
    const int atkIndex = fpsAnimHandler->ToggleAttack();
    const float seconds = fpsAnimHandler->animAtkTime;
    // With the default swipe of 0.5 seconds the slash shows after about 0.17. The index is
    // captured by value because this function has returned by then.
    BriselHelper::CoroutineDelayedCall(*this, seconds / 3, [atkIndex] { PlayClawSlash(atkIndex); });
    attackEnd = BriselHelper::CoroutineDelayedCall(*this, seconds, [this] {
        fpsAnimHandler->ToggleTopRightHand(false);
        fpsAnimHandler->ToggleTopLeftHand(false);
        isAttacking = false;
    });
    // The attack itself does not wait for the slash or the end of the swipe.
    attackManager->Attack();
}

}  // namespace fennick
