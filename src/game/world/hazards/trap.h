#pragma once

#include "engine/scene/component.h"

namespace fennick {

class AudioSource;
class Character;
class Outline;

/// A mine: it blows up under whoever sets it off, and its owner has the kill.
class Trap : public Component {
public:
    static void Describe(Schema<Trap>& schema);

    /// Scaled with the trap.
    float GetRadius() const { return radius * Object().GetLocalScale().x; }
    const Ref<Character>& GetOwner() const { return owner; }
    /// The outline shows only to a player who owns the trap.
    void SetOwner(const Ref<Character>& newOwner);
    /// Shows the model whatever it is told: an armed mine is always in sight.
    void SetVisible(bool isVisible);
    void DelayedDetonate(const Ref<Character>& character, float time);
    /// With no character it only explodes.
    void Detonate(const Ref<Character>& character);

    /// A template, spawned from the pool.
    Ref<SceneObject> explosionFX;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> model;
    float radius = 1;
    Ref<Outline> outline;

private:
    void OnTriggerBegin(Collider& other) override;
    Sequence DetonateAfter(Ref<Character> character, float time);

    Ref<Character> owner;
};

}  // namespace fennick
