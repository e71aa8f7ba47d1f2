/*
 * Hides food as it is eaten, ends its held state, and then announces the meal and adds its energy.
 */
#include "game/household/objects/eatable_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "game/house/progress/energy_system.h"

namespace fennick {

CONTENT_TYPE(EatableObject);

void EatableObject::Describe(Schema<EatableObject>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Field("energyValue", &EatableObject::energyValue);
    schema.Field("onEat", &EatableObject::onEat);
    schema.Operation("SetDigested", &EatableObject::SetDigested);
}

void EatableObject::Eat() {
    SetActive(false);
    // Picking it up changed its layers and made it a kinematic trigger. These steps undo that, so
    // it is solid and loose when shown again.
    DrawInWorld();
    naturalCollider->SetTrigger(false);
    rigidbody->SetKinematic(false);
    onEat.Raise();
    if (EnergySystem::Instance) EnergySystem::Instance->AddEnergy(energyValue);
    isDigested = true;
}

}  // namespace fennick
