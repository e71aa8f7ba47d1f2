/*
 * Switches each paw between its raised and lowered model and fires the matching animator triggers.
 * UpdateInGame sets the right paw from what is held, while jumps and swipes raise paws for a time
 * and rely on a later call to lower them. The busy flag is set here by a throw or a meal and stays
 * set until the caller clears it.
 */
#include "game/household/interaction/fps_anim_handler.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/characters/appearance/perspective_camera.h"

namespace fennick {
namespace {

const AnimatorKey kIsThrow{"isThrow"};
const AnimatorKey kIsAttack{"isAttack"};
const AnimatorKey kAttackFactor{"attackFactor"};
const AnimatorKey kIsEat{"isEat"};
const AnimatorKey kIsHold{"isHold"};
const AnimatorKey kIsJump{"isJump"};

}  // namespace

CONTENT_TYPE(FpsAnimHandler);

void FpsAnimHandler::Describe(Schema<FpsAnimHandler>& schema) {
    schema.Required("topAnimRight", &FpsAnimHandler::topAnimRight);
    schema.Required("topAnimLeft", &FpsAnimHandler::topAnimLeft);
    schema.Required("topRightHand", &FpsAnimHandler::topRightHand);
    schema.Required("topLeftHand", &FpsAnimHandler::topLeftHand);
    schema.Required("downRightHand", &FpsAnimHandler::downRightHand);
    schema.Required("downLeftHand", &FpsAnimHandler::downLeftHand);
    schema.Field("perspectiveCamera", &FpsAnimHandler::perspectiveCamera);
    schema.Field("animAtkTime", &FpsAnimHandler::animAtkTime);
    schema.Field("animThrowTime", &FpsAnimHandler::animThrowTime);
    schema.Field("animEatTime", &FpsAnimHandler::animEatTime);
}

void FpsAnimHandler::UpdateInGame(bool holding) {
    if (perspectiveCamera && perspectiveCamera->perspective != Perspective::FirstPerson) {
        ToggleTopRightHand(false);
        return;
    }
    // A jump has raised the paws itself. Going on would lower an empty right paw in mid-jump, and
    // isHolding must stay as it was at take-off for StopAnimJump.
    if (isJumping) return;
    isHolding = holding;
    ToggleTopRightHand(holding);
    topAnimRight->SetBool(kIsHold, holding);
}

void FpsAnimHandler::ToggleTopRightHand(bool isOn) {
    topRightHand->SetActive(isOn);
    downRightHand->SetActive(!isOn);
}

void FpsAnimHandler::ToggleTopLeftHand(bool isOn) {
    topLeftHand->SetActive(isOn);
    downLeftHand->SetActive(!isOn);
}

void FpsAnimHandler::ToggleThrow() {
    isRightHandBusy = true;
    topAnimRight->SetTrigger(kIsThrow);
}

void FpsAnimHandler::ToggleEat() {
    isRightHandBusy = true;
    topAnimRight->SetTrigger(kIsEat);
}

int FpsAnimHandler::ToggleAttack() {
    int atkIndex = Random::Range(0, 2);
    // A repeat is turned into the other paw: last 0 and drawn 0 give 1. The initial -1 matches
    // neither paw, so the first draw stands.
    if (atkIndex == lastAtkIndex) atkIndex = atkIndex == kRightPaw ? kLeftPaw : kRightPaw;
    lastAtkIndex = atkIndex;

    ToggleTopRightHand(atkIndex == kRightPaw);
    ToggleTopLeftHand(atkIndex == kLeftPaw);
    for (const Ref<Animator>& animator : {topAnimRight, topAnimLeft}) {
        animator->SetFloat(kAttackFactor, static_cast<float>(atkIndex));
        animator->SetTrigger(kIsAttack);
    }
    return atkIndex;
}

void FpsAnimHandler::PlayAnimJump() {
    isJumping = true;
    ToggleTopLeftHand(true);
    topAnimLeft->SetTrigger(kIsJump);
    // A paw that holds something is already raised and keeps its hold pose, so only the left one
    // plays the jump.
    if (isHolding) return;
    ToggleTopRightHand(true);
    topAnimRight->SetTrigger(kIsJump);
}

void FpsAnimHandler::StopAnimJump() {
    isJumping = false;
    ToggleTopLeftHand(false);
    if (!isHolding) ToggleTopRightHand(false);
}

}  // namespace fennick
