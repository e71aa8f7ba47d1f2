#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Collider;
class ColligerEvent;
class PetExtraControl;

/// The wardrobe in the house: its zone offers to dress up, and a short walk in front of the mirror opens the shop.
class ZadeWardrobe : public Component {
public:
    static void Describe(Schema<ZadeWardrobe>& schema);

    void EnterWardrobe();
    void ExitWardrobe();
    void ToggleObject(bool isOn);

protected:
    virtual PetExtraControl& GetPlayer();

private:
    void OnFirstFrame() override;
    void StayTrigger(const Ref<Collider>& other);
    void ExitTrigger(const Ref<Collider>& other);
    Sequence Dress();

    Ref<ColligerEvent> colligerEvent;
    /// Where the pet stands to dress, and after.
    Ref<SceneObject> zadePos;
    /// Hidden while the pet dresses.
    std::vector<Ref<SceneObject>> toggleObj;
    Ref<PetExtraControl> player;
};

}  // namespace fennick
