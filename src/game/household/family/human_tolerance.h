#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class Human;
class HumanRagdoll;
class Image;

/// How much a family member puts up with.
class D_HumanTolerance : public DataAsset {
public:
    static void Describe(Schema<D_HumanTolerance>& schema);

    float baseTolerance = 100;
};

/// A family member's patience and its bar. A hit on the head ends the patience, and knocks the member out.
class HumanTolerance : public Component {
public:
    static void Describe(Schema<HumanTolerance>& schema);

    void CheckHitHead(Vec3 contactPoint);
    void RestoreTolerance();

    void AppearBar();
    void DisappearBar();
    /// Fills the bar to the patience that is left.
    void Display();

    /// The head begins this far above the member's feet.
    float height = 0;
    Ref<HumanRagdoll> ragdoll;
    float currentTolerance = 100;
    Event<> onKnockOut;
    bool isAppearing = false;

private:
    void OnFirstFrame() override;

    Ref<Human> human;
    Ref<D_HumanTolerance> data;
    Ref<Image> imgToleranceBar;
    Ref<SceneObject> objToleranceBar;
};

}  // namespace fennick
