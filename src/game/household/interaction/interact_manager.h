#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/household/interaction/hand.h"

namespace fennick {

class CollideHandler;
class DiggingCore;
class EatableObject;
class FieldInputHandler;
class FpsAnimHandler;
class Fridge;
class GrabableObject;
class InputHandler;
class InteractEventController;
class PlayerAttackManager;
class SpawningManager;
struct RayHit;

NAMED_ENUM(TypeInteractScan, SPHERE, BOX);

/// Finds what the pet is looking at, shows the buttons that fit, and grabs, throws, eats, uses and claws.
class InteractManager : public Component {
public:
    static inline Ref<InteractManager> Instance;

    static void Describe(Schema<InteractManager>& schema);
    InteractManager();
    ~InteractManager() override;

    /// The house calls this once. Until then the manager does nothing.
    void Initialize();

    // These do nothing unless the right hand's state allows it.
    void CheckGrab();
    void CheckGrab(const Ref<GrabableObject>& grabableObject);
    void CheckDrop();
    void CheckThrow();
    void CheckEat();
    void CheckDig();
    void CheckCollect();

    void Grab(Ref<InteractableObject> object);
    void Throw(const Ref<GrabableObject>& grabable);
    void Eat(const Ref<EatableObject>& eatable);
    void Drop(Ref<GrabableObject> grabable);
    void Interact(const Ref<InteractableObject>& object);
    /// What a press on an object's floating button does.
    void HandleOnFieldInteract(Ref<InteractableObject> object);
    void ToggleCrosshair(bool isOn);

    Ref<FpsAnimHandler> fpsAnimHandler;
    Ref<InputHandler> inputHandler;
    Ref<CollideHandler> collideHandler;
    Ref<InteractEventController> eventController;
    /// Holds what has been grabbed.
    Hand rightHand;
    /// Marks the object that is being used in place.
    Hand interactHand;
    /// What the context button acts on.
    Ref<InteractableObject> currentFrontObject;
    /// The ore that the collect button would take.
    Ref<InteractableObject> lastCollectObject;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void HandleHeldObject();
    void OfferFrontObject();
    void OfferNearbyObjects();
    void WithdrawOffers();
    /// True when the aim is on an ore, which is then offered for collection.
    bool OfferOre(const Ref<InteractableObject>& aimed);
    void SetFrontObject(const Ref<InteractableObject>& object);

    Ref<InteractableObject> FindUsable(const Ref<Collider>& collider) const;
    Ref<InteractableObject> CheckIsInFrontOfObject();
    Ref<InteractableObject> FindGrabableNearAim();
    std::vector<Ref<InteractableObject>> ScanField();
    bool IsInSight(const InteractableObject& object, Vec3 point);

    void StartClickInteraction(Ref<InteractableObject> object);
    Sequence ThrowSteps(Ref<GrabableObject> grabable);
    Sequence EatSteps(Ref<EatableObject> eatable);
    void LetGoOf(const Ref<GrabableObject>& held, float centering);
    void FreeRightHand(const Ref<GrabableObject>& from);
    void StartAttack();

    Ref<PlayerAttackManager> attackManager;
    Ref<SpawningManager> spawningManager;
    Ref<Fridge> fridge;
    Ref<DiggingCore> diggingCore;
    Ref<SceneObject> objCrosshair;
    Ref<SceneObject> rayStartPoint;
    Ref<SceneObject> rightHandHolder;
    float rayLength = 5;
    /// How far beside, and above or below, the aim a thing may lie and still be offered when the aim itself misses.
    Vec2 aimTolerance{0, 0};
    int maxRayCount = 10;
    LayerMask whatIsInteractable;
    LayerMask whatIsWall;
    /// What a held object is never let go behind.
    LayerMask whatIsSolid;
    float handForce = 20;
    /// From 0 to 1: how far a throw starts from the middle of the view in place of the paw, which is off to one side.
    float throwCentering = 0;

    /// Field mode gives a floating button to everything nearby, in place of the context button.
    bool isOnFieldControl = false;
    Ref<FieldInputHandler> fieldInputHandler;
    Ref<SceneObject> scanPoint;
    TypeInteractScan typeInteractScan = TypeInteractScan::SPHERE;
    Vec3 boxScanSize = kZero;
    float sphereScanRadius = 0;

    bool isInitialized = false;
    bool isAttacking = false;
    JobHandle attackEnd;
    std::vector<RayHit> arrHits;
    std::vector<Ref<Collider>> arrFieldHits;
    std::vector<Ref<InteractableObject>> detectedInteractableObjects;
};

}  // namespace fennick
