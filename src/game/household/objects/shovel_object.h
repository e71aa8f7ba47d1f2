#pragma once

#include "engine/tween/tween.h"
#include "game/household/objects/throwable_object.h"

namespace fennick {

/// The digging tool. Holding it brings up the dig screen; its head pokes forward with each dig.
class ShovelObject : public ThrowableObject {
public:
    static void Describe(Schema<ShovelObject>& schema);

    void Interact() override;
    void Trigger(Vec3 force) override;
    void Dig();

protected:
    void OnFirstFrame() override;

private:
    void Poke();
    void Recall();

    Ref<SceneObject> digHead;
    Vec3 defaultLocalPos = kZero;
    Vec3 digLocalPos = kZero;
    Tween currentTween;
};

}  // namespace fennick
