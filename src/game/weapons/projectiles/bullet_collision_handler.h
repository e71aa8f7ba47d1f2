#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;
class SphereCollider;

/// A thrown or spat projectile. It bursts on touching a wall, the floor, a prop or a character, or when its weapon
/// says that it has arrived: everyone within reach who is not on the shooter's side is hurt, and props break.
class BulletCollisionHandler : public Component {
public:
    static void Describe(Schema<BulletCollisionHandler>& schema);

    static constexpr float kBlastRadius = 6;
    static constexpr int kMaxBlastResults = 8;

    /// The shooter's object, which it does not burst on.
    Ref<SceneObject> emitter;
    Ref<SphereCollider> m_collider;
    /// For each character in the blast.
    float Damage = 0;
    Ref<SceneObject> hitFX;

    /// The blast, once: the projectile is gone after it.
    void Explode();
    void HandleBreakableObject(const Ref<SceneObject>& obj);
    /// Hurts a character once per blast, however many of its colliders are in it.
    void HandleCharacterObject(const Ref<SceneObject>& obj);

private:
    void OnTriggerBegin(Collider& other) override;

    std::vector<Ref<Character>> handledCharacters;
    bool hasExploded = false;
};

}  // namespace fennick
