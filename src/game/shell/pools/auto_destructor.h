#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

/// Pools, hides or destroys its object a while after it is switched on.
class AutoDestructor : public Component {
public:
    NESTED_NAMED_ENUM(TypeDestroy, Disable, PutToPool, Destroy);

    static void Describe(Schema<AutoDestructor>& schema);

    void AutoDestroy();

    /// Seconds.
    float timeDestroy = 1.5f;
    /// Holds over `typeDestroy`.
    bool isPutToPool = true;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

private:
    void OnEnable() override;
    void OnDisable() override { countdown.Stop(); }

    JobHandle countdown;
};

}  // namespace fennick
