#pragma once

#include "game/household/objects/effect_throwable_object.h"

namespace fennick {

class Vobbi;

/// The body of a little creature. It can be thrown like an emoji, and gets up again after landing on a floor.
class VobbiObject : public EffectThrowableObject {
public:
    static void Describe(Schema<VobbiObject>& schema);

    void Interact() override;
    void Trigger(Vec3 force) override;
    void SetIsHolding(bool flag) { isHolding = flag; }

    Ref<Vobbi> vobbi;
    bool isHolding = false;
    Event<> onAcquiredFirstTime;

private:
    void EnterCollision(const Collision& collision) override;
    void StandUp();

    JobHandle pendingStandUp;
    bool isHitEnvironmentFirst = false;
};

}  // namespace fennick
