/*
 * Moves a body after each frame so that its belly point meets the captor's `Carry` node. Once
 * there is no such node, the local pose is reset a single time and then left alone. The update
 * order places this after `HeldInView`, so first-person limbs have already been moved for the
 * frame.
 */
#include "game/characters/appearance/carried_body.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/held_in_view.h"
#include "game/characters/appearance/perspective_camera.h"

namespace fennick {

void CarriedBody::Describe(Schema<CarriedBody>& schema) {
    schema.Order(HeldInView::kOrder + 1);
    schema.Field("belly", &CarriedBody::belly);
}

void CarriedBody::OnAfterFrame() {
    const Ref<SceneObject> holder = Object().GetParent()->GetParent();
    const Ref<Character> captor = holder ? holder->FindInParents<Character>() : nullptr;
    const Ref<SceneObject> hands = captor ? captor->GetCharacterAnimator()->Object().FindChild("**/Carry") : nullptr;
    const bool wasCarried = std::exchange(isCarried, static_cast<bool>(hands));
    if (!isCarried) {
        if (!wasCarried) return;
        Object().SetLocalPosition(kZero);
        Object().SetLocalRotation(kNoRotation);
        return;
    }

    Vec3 grip = hands->GetPosition();
    if (captor->perspectiveCamera->perspective == Perspective::FirstPerson) {
        // Face to face, and far enough off to leave the way ahead in view.
        constexpr Vec3 kAtArmsLength{0, -0.25f, 1.4f};
        constexpr float kFacingYaw = 200;
        grip += hands->DirectionToWorld(kAtArmsLength);
        // The turn must come before the move below, because it shifts where the belly lies in the
        // world.
        Object().SetRotation(hands->GetRotation() * Euler(0, kFacingYaw, 0));
    }
    // Moves by the gap between belly and grip: a belly at height 0.5 and a grip at 1.5 lift the
    // body by 1.
    Object().MoveBy(grip - Object().PointToWorld(belly));
}

CONTENT_TYPE(CarriedBody);

}  // namespace fennick
