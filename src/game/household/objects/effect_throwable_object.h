#pragma once

#include "game/household/objects/info_effect.h"
#include "game/household/objects/throwable_object.h"

namespace fennick {

/// Hands its effect to the first fitting receiver that it touches after a throw.
class EffectThrowableObject : public ThrowableObject {
public:
    static void Describe(Schema<EffectThrowableObject>& schema);

    void Trigger(Vec3 force) override;
    void ToggleActivate(bool flag) { isActivated = flag; }

    TypeEffectThrow typeEffectThrow = TypeEffectThrow::CLEAN_DIAPER;
    Ref<D_TypeEmoji> typeEmoji;
    /// Whether delivering the effect hides the object.
    bool isDisposable = false;
    /// A disposable object has been used up.
    bool isActivated = false;
    Event<> onEffectActivate;

protected:
    virtual void EnterCollision(const Collision& collision);
    void StopListening();
    /// False when the object that was hit has no receiver.
    bool Deliver(const Collision& collision);

private:
    bool IsMeantFor(const SceneObject& target) const;
};

}  // namespace fennick
