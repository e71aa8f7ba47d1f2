#pragma once

#include "game/household/objects/throwable_object.h"
#include "game/household/objects/type_accident.h"

namespace fennick {

/// Gives a grown-up an accident, if that is who it first touches after being picked up.
class AccidentThrowObject : public ThrowableObject {
public:
    static void Describe(Schema<AccidentThrowObject>& schema);

    void Interact() override;

    TypeAccident typeAccident = TypeAccident::FIRED;
    Event<> OnPrankHit;

protected:
    virtual void OnEnterCollision(const Collision& collision);
};

}  // namespace fennick
