#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/household/family/human_related.h"

namespace fennick {

class Animator;
class HeadTargetAim;
class Human;
class HumanTolerance;
class NavAgent;
class Room;

/// How one kind of family member walks, chases and catches.
class D_AiStat : public DataAsset {
public:
    static void Describe(Schema<D_AiStat>& schema);

    /// Degrees a second.
    float turningSpeed = 0;
    float walkSpeed = 0;
    float chaseSpeed = 0;
    /// Seconds that the pet must spend out of range, all told, to shake the member off.
    float chaseTime = 3;
    /// A prank within this range is noticed, and a pet beyond it is getting away.
    float naughtyDetectRange = 10;
    /// Where the chase turns into an attack.
    float attackRange = 1.5f;
    float atkAnimTime = 0.2f;
    /// How near the pet must still be, once the member has turned to it, to be caught.
    float attackAoe = 4;
    float accidentDuration = 1.5f;
    LayerMask whatIsFloor;
};

/// A family member's hub: its parts, its tuning and whom it is after.
class AiController : public Component {
public:
    static void Describe(Schema<AiController>& schema);

    void Initialize(const Ref<Human>& owner) { human = owner; }
    void SetRoom(const Ref<Room>& home) { room = home; }
    /// None ends the chase.
    void SetChaseTarget(const Ref<SceneObject>& target);

    /// Flinches and stands for a moment, in which further hits are not felt.
    void PlayAnimDamage();
    void PlayAnimIdle();
    /// Burns or is shocked, and then goes after the pet. One who is knocked out stays down.
    void PlayAnimPrank(TypeAccident typeAccident);

    /// Drops whatever the member was doing, and lets it fall limp.
    void Collapse();
    bool IsKnockedOut() const;

    Ref<Room> room;
    Ref<Collider> collider;
    /// What the pet looks at when it is caught.
    Ref<SceneObject> head;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<HeadTargetAim> headTargetAim;
    /// The baby has none.
    Ref<HumanTolerance> humanTolerance;
    Ref<HumanRelated> humanRelated;
    Ref<SceneObject> attackPoint;
    Ref<D_AiStat> dataRole;
    Ref<SceneObject> hitFxPos;
    Event<> onDamaged;
    Ref<SceneObject> chaseTarget;
    bool isDamage = false;
    /// Empty until the member's first frame.
    Ref<Human> human;

private:
    void OnEnable() override { isDamage = false; }
};

}  // namespace fennick
