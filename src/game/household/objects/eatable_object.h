#pragma once

#include "game/household/objects/throwable_object.h"

namespace fennick {

/// Food. Once eaten it stays hidden until whatever it belongs to brings it back.
class EatableObject : public ThrowableObject {
public:
    static void Describe(Schema<EatableObject>& schema);

    void Eat();
    void SetDigested(bool flag) { isDigested = flag; }

    float energyValue = 10;
    bool isDigested = false;
    Event<> onEat;
};

}  // namespace fennick
