#pragma once

#include <vector>

#include "base/per_run.h"
#include "engine/scene/component.h"

namespace fennick {

class Animator;
class BloodController;
class Character;
class Joint;
class ParticleEffect;
class SkinChanger;

/// The body left where a character fell: posed, bloodied, and gone again when the character is renewed.
class DiePoser : public Component {
public:
    static void Describe(Schema<DiePoser>& schema);

    /// The killer's role picks the pose; without a killer, or with a role that has none, it is the default one.
    static Ref<DiePoser> SpawnDiePoser(const Ref<Character>& killer, const Ref<Character>& decedent);
    /// The level clears away its bodies when it goes.
    static void DestroyAll();

    virtual void Initialize(const Ref<Character>& killer, const Ref<Character>& decedent);

    Ref<Animator> animator;
    /// They take the look of the one who died.
    std::vector<Ref<SkinChanger>> skinCharacterControllers;
    std::vector<Ref<BloodController>> bloodControllers;
    bool isFaceTowardsKiller = false;
    Ref<Character> decendent;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline PerRun<std::vector<Ref<DiePoser>>> livePosers;

    void OnDecedentRenewed();

    std::vector<Ref<Joint>> joints;
    /// As authored, so that a reused pose hangs together as it was made.
    std::vector<Vec3> connectedAnchor;
    std::vector<Vec3> anchor;
};

/// A limb of a ragdoll pose and how hard a blow throws it.
struct HitCollider {
    static void Describe(Schema<HitCollider>& schema);

    const Ref<Collider>& GetCollider() const { return collider; }
    float GetHitForce() const { return hitForce; }
    Vec3 GetHitBend() const { return hitBend; }

    Ref<Collider> collider;
    /// A change of speed, in units a second.
    float hitForce = 20;
    /// Added to the way of the blow, to lift or twist the fall.
    Vec3 hitBend = kZero;
};

/// A pose that falls limp, flung away from the killer.
class RagdollDiePoser : public DiePoser {
public:
    static void Describe(Schema<RagdollDiePoser>& schema);

    void Initialize(const Ref<Character>& killer, const Ref<Character>& decedent) override;

    std::vector<HitCollider> hitColliders;
};

/// A ragdoll pose with a spray from the head, for those who were shot.
class GunnerDiePoser : public RagdollDiePoser {
public:
    static void Describe(Schema<GunnerDiePoser>& schema);

    void Initialize(const Ref<Character>& killer, const Ref<Character>& decedent) override;

    Ref<Collider> head;
    Ref<ParticleEffect> bloodSplashFromHeadFx;
};

}  // namespace fennick
