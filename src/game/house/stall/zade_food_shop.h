#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Collider;
class ColligerEvent;
class EatableObject;
class PetExtraControl;

/// The ground in front of the food stall: standing there offers the stall, and what is bought there appears on it.
class ZadeFoodShop : public Component {
public:
    static void Describe(Schema<ZadeFoodShop>& schema);

    void OpenShop();
    void SpawnFood(const Ref<EatableObject>& food);

    Event<>& OnFoodPurchased() { return onFoodPurchased; }

protected:
    virtual Ref<PetExtraControl> GetPlayer();

private:
    void OnFirstFrame() override;
    void OnStay(const Ref<Collider>& other);
    void OnExit(const Ref<Collider>& other);
    bool IsPlayer(const Collider& other);

    Ref<ColligerEvent> colligerEvent;
    Ref<SceneObject> spawnFoodPos;
    Ref<PetExtraControl> player;
    Event<> onFoodPurchased;
};

}  // namespace fennick
