/*
 * Lights the flame when the object is picked up, and puts it out at a collision or a prank hit.
 * Each override runs the AccidentThrowObject step first and then toggles fireFxObj, which the
 * schema requires.
 */
#include "game/household/objects/lighter_object.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(LighterObject);

void LighterObject::Describe(Schema<LighterObject>& schema) {
    schema.Extends<AccidentThrowObject>();
    schema.Required("fireFxObj", &LighterObject::fireFxObj);
    schema.Operation("ToggleFireFx", &LighterObject::ToggleFireFx);
}

void LighterObject::OnFirstFrame() {
    AccidentThrowObject::OnFirstFrame();
    OnPrankHit.Add(this, [this] {
        ToggleFireFx(false);
        // A prank hit hides the whole lighter, not just its flame.
        SetActive(false);
    });
}

void LighterObject::Interact() {
    AccidentThrowObject::Interact();
    ToggleFireFx(true);
}

void LighterObject::ToggleFireFx(bool isOn) { fireFxObj->SetActive(isOn); }

void LighterObject::OnEnterCollision(const Collision& collision) {
    AccidentThrowObject::OnEnterCollision(collision);
    ToggleFireFx(false);
}

}  // namespace fennick
