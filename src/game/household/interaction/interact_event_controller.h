#pragma once

#include "engine/scene/component.h"

namespace fennick {

class AudioClip;

/// What the pet does and suffers, as events that content binds to tasks, sounds and effects.
class InteractEventController : public Component {
public:
    static void Describe(Schema<InteractEventController>& schema);

    void PlayGrabSound(bool isDefault, const Ref<AudioClip>& clip) const;

    Event<> OnThrow;
    Event<> OnEat;
    /// An ore has been taken from the dig.
    Event<> OnCollect;
    /// A family member has caught the pet. `OnCatDamaged` follows it.
    Event<> OnAttackSucceed;
    Event<> OnCatDamaged;
    Event<> OnJump;

private:
    Ref<AudioClip> defaultGrabSound;
};

}  // namespace fennick
