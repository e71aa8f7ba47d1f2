#pragma once

#include <optional>

#include "game/household/objects/interactable_object.h"

namespace fennick {

/// How an object lies in the right hand.
struct BakedTransform {
    static void Describe(Schema<BakedTransform>& schema);

    void Set(Vec3 position, Vec3 euler) { *this = {position, euler}; }

    Vec3 localPosRightHand = kZero;
    Vec3 localEulerRightHand = kZero;
};

/// Something that the pet can pick up and carry.
class GrabableObject : public InteractableObject {
public:
    static void Describe(Schema<GrabableObject>& schema);

    /// The object is under the hand by now.
    void Interact() override;
    /// Lets go with a force; a drop gives zero.
    virtual void Trigger(Vec3 force);

    /// Without one, the pose is worked out from the collider's size.
    std::optional<BakedTransform> bakedTransform;

protected:
    void OnFirstFrame() override;
    /// A held object is drawn with the paws, so that it never sinks into a wall. This undoes that.
    void DrawInWorld();

private:
    void DrawWithPaws();
    BakedTransform FitToHand();

    std::vector<std::pair<Ref<SceneObject>, int>> worldLayers;
};

}  // namespace fennick
