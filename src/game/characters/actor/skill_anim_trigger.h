#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fennick {

class SkinChanger;
class Weapon;

/// Passes the events of the attack and put-down clips on to the character's weapon.
class SkillAnimTrigger : public Component {
public:
    static void Describe(Schema<SkillAnimTrigger>& schema);

    Ref<SkinChanger> skinCharacter;

    void OnAttackFrame();
    void OnPutDown();

private:
    std::shared_ptr<Weapon> GetWeapon() const;
};

}  // namespace fennick
