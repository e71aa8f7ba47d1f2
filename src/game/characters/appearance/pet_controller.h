#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class Animator;
class Character;
class NavAgent;

NAMED_ENUM(TypePet, CHICKEN, HORSE, MOUSE, PENGUIN, RABBIT, SHEEP);

/// The small animal that trots behind a character, for show.
class PetController : public Component {
public:
    static void Describe(Schema<PetController>& schema);

    /// A `TypePet`, which is also the index of its template.
    int id = -1;

    void Init(const Ref<Character>& player);
    float GetSpeed() const;
    /// Somewhere behind the owner. Each call counts down to the next choice.
    Vec3 GetOffsetPositionTowardOwner();
    void RotateFacing(Vec3 directionFacing);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<Character> owner;
    float radiusBehindOwner = 3;
    float speed = 8;
    Vec3 offsetLastPosition = kZero;
    float offsetTimeDelay = 2;
    float offsetTimeCounter = 0;
};

}  // namespace fennick
