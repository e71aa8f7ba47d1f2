#pragma once

#include "engine/scene/component.h"

namespace fennick {

class ColligerEvent;
class Collider;
class PetExtraControl;

/// The ground in front of the dig shop, where the context button offers the shop.
class ZadeShovelShop : public Component {
public:
    static void Describe(Schema<ZadeShovelShop>& schema);

    void OpenShop();

protected:
    virtual Ref<PetExtraControl> GetPlayer();

private:
    void OnFirstFrame() override;
    void OnStay(const Ref<Collider>& other);
    void OnExit();

    Ref<ColligerEvent> colligerEvent;
    Ref<PetExtraControl> player;
};

}  // namespace fennick
