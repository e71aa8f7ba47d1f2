/*
 * Turns the pet and its camera by tweens, and builds the faint out of such turns. Faint hides the
 * controls and sinks the view, BlackOut brings up the loading screen and lifts the head behind it,
 * and ComeRound clears the screen and opens the faint popup. Each step starts from the callback of
 * the one before, so a callback that is lost stops the chain.
 */
#include "game/house/root/pet_extra_control.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/characters/behaviours/manual_behaviour.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/control/manual_mover.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_faint.h"

namespace fennick {

CONTENT_TYPE(PetExtraControl);

void PetExtraControl::Describe(Schema<PetExtraControl>& schema) {
    schema.Required("catHead", &PetExtraControl::catHead);
    schema.Required("targetPlayer", &PetExtraControl::targetPlayer);
    schema.Field("modelSwitcher", &PetExtraControl::modelSwitcher);
    schema.Field("onFaint", &PetExtraControl::onFaint);
}

void PetExtraControl::LookTo(const Ref<SceneObject>& target, bool canMoveAfterLook) {
    constexpr float kTurnSeconds = 0.8f;
    LookTo(target->GetPosition() - GetPosition(), kTurnSeconds, canMoveAfterLook);
}

// An earlier turn is left to run out under this one, so that its callback is not lost.
void PetExtraControl::LookTo(Vec3 direction, float rotateTime, bool canMoveAfterLook, Callback onComplete) {
    targetPlayer->SetCanMove(false);
    const Quat look = LookRotation(direction);
    // The body takes just the yaw, so it stays upright, while the camera below takes the whole
    // look, pitch included.
    Tweens::Rotate(Object(), Euler(0, ToEuler(look).y, 0), rotateTime);
    Tweens::Rotate(FennickLevelManager::Instance->cameraCtrl->Object(), look, rotateTime)
        .OnComplete(this, [this, canMoveAfterLook, onComplete = std::move(onComplete)] {
            targetPlayer->SetCanMove(canMoveAfterLook);
            // Done before `onComplete`, so a follow-up turn starts with the player's look already
            // matched to the camera.
            ApplyRotation();
            onComplete();
        });
}

void PetExtraControl::Faint() {
    constexpr float kSinkSeconds = 1;
    RudozoVidur::Instance->ToggleCanvasControl(false);
    onFaint.Raise();
    // Forward minus up points 45 degrees down for an upright pet. Movement stays off after this
    // turn and the next, so the pet is still held when the popup opens.
    LookTo(Object().GetForward() - Object().GetUp(), kSinkSeconds, false, {this, [this] { BlackOut(); }});
}

void PetExtraControl::BlackOut() {
    constexpr float kLiftSeconds = 0.5f;
    const auto liftHead = [this] {
        // The body kept its level heading during the sink, so its forward brings the camera back
        // up from the floor.
        LookTo(Object().GetForward(), kLiftSeconds, false, {this, [this] { ComeRound(); }});
    };
    UiLoadingWithAnim::Instance->Appear({this, liftHead});
}

void PetExtraControl::ComeRound() {
    UiLoadingWithAnim::Instance->Disappear({this, [] { UiBrain::Instance->uiFaint->Toggle(true); }});
}

void PetExtraControl::ApplyRotation() {
    // The active behaviour has to be the manual one here, since the result of the cast is used
    // without a check.
    targetPlayer->characterFSM->activeBehaviour.As<ManualBehaviour>()->mover->ApplyRotation();
}

}  // namespace fennick
