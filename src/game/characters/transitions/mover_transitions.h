#pragma once

#include "game/characters/transitions/transition.h"

namespace fennick {

class AIDodger;
class AIMover;
class AIMoveToPosition;
class AIMoveToTarget;
class AIPanic;

/// Holds while the weapon advises an attack.
class AttackTransition : public Transition {
public:
    using Transition::Transition;

    bool IsConditionFullfilled() override;

private:
    /// When a character to attack was first found, or -1 while there is none.
    float lastTimeFoundTarget = -1;
};

/// Holds once the character is no longer attacking.
class AttackOverTransition : public Transition {
public:
    using Transition::Transition;

    bool IsConditionFullfilled() override;
};

/// Sends the mover to the player once the player is near. The first look waits a random moment.
class CyclopsChaseTransition : public Transition {
public:
    CyclopsChaseTransition(CharacterBehaviour& start, AIMoveToPosition& end);

    bool IsConditionFullfilled() override;
    bool IsPlayerNear() const;
    void UpdateNextCheckTime();

private:
    AIMoveToPosition& end;
    const Ref<Character> character;
    /// -1 until the first look.
    float nextCheckTime = -1;
};

/// Holds when the mover has nearly walked its path.
class AIDestinationReachedTransision : public Transition {
public:
    AIDestinationReachedTransision(AIMover& start, AIMover& end);

    bool IsConditionFullfilled() override;
};

/// Holds when someone who may kill has this character within the reach of its weapon.
class DodgeTransition : public Transition {
public:
    DodgeTransition(CharacterBehaviour& start, AIDodger& end);

    bool IsConditionFullfilled() override;

private:
    AIDodger& dodger;
};

/// Holds once the side-step is chosen and nearly walked.
class DodgeEndTransition : public Transition {
public:
    DodgeEndTransition(AIDodger& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    AIDodger& dodger;
};

/// Sends an unarmed character to a weapon lying within 10 units, looking again every so often.
class FindWeaponPickerTransition : public Transition {
public:
    FindWeaponPickerTransition(CharacterBehaviour& start, AIMoveToTarget& end);

    bool IsConditionFullfilled() override;
    void Reset();
    bool IsCheckable() const;

private:
    AIMoveToTarget& mover;
    float timeToWait = 0;
    float lastCheckedTime = 0;
};

/// Holds when someone is near enough to be heard, the one who goes quietly being heard from nearer.
class PanicTransition : public Transition {
public:
    PanicTransition(CharacterBehaviour& start, AIPanic& end);

    bool IsConditionFullfilled() override;
    /// The nearest who is heard.
    Ref<Character> FindTarget() const;

private:
    AIPanic& panic;
};

/// Holds once the dash is chosen and nearly run, or when there is no one to flee.
class PanicOverTransition : public Transition {
public:
    PanicOverTransition(AIPanic& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    AIPanic& panic;
};

}  // namespace fennick
