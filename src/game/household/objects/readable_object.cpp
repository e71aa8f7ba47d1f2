/*
 * Brings a note up to the camera and puts it away after reading. Interact switches the canvas
 * controls off, stops the pet and takes the note out of physics, then MoveToRead flies it over and
 * hands it to the ReadableLibrarian. DoneReading is the other half: it restores the controls, and
 * FreeThePet must follow on both of its paths, or the pet stays unable to move.
 */
#include "game/household/objects/readable_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/house/keepsakes/readable_librarian.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"

namespace fennick {
namespace {

constexpr float kFlySeconds = 0.5f;

}  // namespace

CONTENT_TYPE(ReadableObject);

void ReadableObject::Describe(Schema<ReadableObject>& schema) {
    schema.Extends<InteractableObject>();
    schema.Field("id", &ReadableObject::id);
    schema.Field("typeAxis", &ReadableObject::typeAxis);
    schema.Field("isRightSide", &ReadableObject::isRightSide);
    schema.Field("isDispose", &ReadableObject::isDispose);
    schema.Field("readDistance", &ReadableObject::readDistance);
    schema.Field("onDoneReading", &ReadableObject::onDoneReading);
}

Vec3 ReadableObject::GetAxis(TypeAxis typeAxis) {
    switch (typeAxis) {
        case TypeAxis::Up: return kUp;
        case TypeAxis::Right: return kRight;
        case TypeAxis::RUp: return -kUp;
        case TypeAxis::RRight: return -kRight;
        case TypeAxis::RForward: return -kForward;
        case TypeAxis::Forward: break;
    }
    return kForward;
}

void ReadableObject::OnFirstFrame() {
    InteractableObject::OnFirstFrame();
    // Set after loading, so it overrides whatever typeInteract content gave.
    typeInteract = TypeInteract::Click;
}

void ReadableObject::Interact() {
    InteractableObject::Interact();
    RudozoVidur& house = *RudozoVidur::Instance;
    house.ToggleCanvasControl(false);
    house.player->targetPlayer->SetCanMove(false);
    // As a trigger with a kinematic body, the note neither bumps into things nor falls while the
    // tweens move it.
    naturalCollider->SetTrigger(true);
    rigidbody->SetKinematic(true);
    MoveToRead();
}

void ReadableObject::MoveToRead() {
    PetExtraControl& pet = *RudozoVidur::Instance->player;
    Vec3 ahead = pet.targetPlayer->Object().GetForward();
    // Dropping the height keeps the note level with the camera even when the forward vector tilts:
    // (0, 0.6, 0.8) becomes (0, 0, 1) once normalized.
    ahead.y = 0;
    ahead = Normalized(ahead);
    pet.LookTo(ahead, kFlySeconds, false);

    const Ref<SceneObject> paper = naturalCollider->Object();
    // -ahead points from the note back to the reader; isRightSide chooses between that and the
    // opposite direction.
    const Quat facing = LookRotation(GetAxis(typeAxis), isRightSide ? -ahead : ahead);
    const Vec3 shown = Camera::GetMain()->GetPosition() + ahead * readDistance;
    Tweens::Rotate(paper, facing, kFlySeconds).SetEase(Ease::OutQuad);
    Tweens::Move(paper, shown, kFlySeconds).SetEase(Ease::OutQuad).OnComplete(this, [this] {
        ReadableLibrarian::Instance->OpenMessage(this);
    });
}

void ReadableObject::DoneReading() {
    constexpr float kShrinkSeconds = 0.5f;
    onDoneReading.Raise();
    RudozoVidur::Instance->ToggleCanvasControl(true);
    if (isDispose) {
        Tweens::Scale(naturalCollider->Object(), 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
            // The pet is freed only when the shrink ends. This path leaves the physics switches
            // alone, since the note is hidden.
            SetActive(false);
            FreeThePet();
        });
        return;
    }
    naturalCollider->SetTrigger(false);
    rigidbody->SetKinematic(false);
    FreeThePet();
}

void ReadableObject::FreeThePet() {
    RudozoVidur::Instance->player->targetPlayer->SetCanMove(true);
    onQuitInteract.Raise();
}

}  // namespace fennick
