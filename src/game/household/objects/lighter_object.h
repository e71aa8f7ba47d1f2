#pragma once

#include "game/household/objects/accident_throw_object.h"

namespace fennick {

/// Burns from when it is picked up until it lands, and is used up by singeing someone.
class LighterObject : public AccidentThrowObject {
public:
    static void Describe(Schema<LighterObject>& schema);

    void Interact() override;
    void ToggleFireFx(bool isOn);

private:
    void OnFirstFrame() override;
    void OnEnterCollision(const Collision& collision) override;

    Ref<SceneObject> fireFxObj;
};

}  // namespace fennick
