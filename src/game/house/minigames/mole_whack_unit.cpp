/*
 * Drives each mole with a single animation, and a hammer that strikes and then returns to rest. A
 * mole counts as out from PopOut until its retraction completes, and busy marks the part in which
 * it is going down. The hammer's return is started by the end of its strike.
 */
#include "game/house/minigames/mole_whack_unit.h"

#include "engine/effects/particle_effect.h"
#include "engine/effects/tween_player.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace fennick {
namespace {

/// A whacked mole goes down quicker than one that has had its time.
constexpr float kHitRetractSpeed = 1.5f;
constexpr float kReturnMoveSeconds = 0.5f;
constexpr float kReturnTurnSeconds = 0.3f;

}  // namespace

CONTENT_TYPE(MoleWhackUnit);
CONTENT_TYPE(MoleWhackHammer);

void MoleWhackUnit::Describe(Schema<MoleWhackUnit>& schema) {
    schema.Required("retractAnimation", &MoleWhackUnit::retractAnimation);
    schema.Field("hitParticle", &MoleWhackUnit::hitParticle);
    schema.Field("onPopOut", &MoleWhackUnit::onPopOut);
}

void MoleWhackUnit::OnFirstFrame() {
    // Retract ignores a mole that is not out, so this mark lets the first retraction run and bring
    // the mole down.
    isOut = true;
    retractAnimation->onComplete.Add(this, [this] { isOut = busy = false; });
    Retract(false);
}

void MoleWhackUnit::PopOut(float time) {
    if (isOut) return;
    isOut = true;
    retractTime = Time::GetGameTime() + time;
    // A hit leaves the animation at the faster speed, so it is reset before the mole rises.
    retractAnimation->SetSpeed(1);
    retractAnimation->PlayBackwards();
    onPopOut.Raise();
}

void MoleWhackUnit::Retract(bool isHit) {
    // OnFrame calls this on every frame once the time is up. Without the busy check the animation
    // would restart each time and never finish.
    if (!isOut || busy) return;
    busy = true;
    retractAnimation->Restart();
    retractAnimation->SetSpeed(isHit ? kHitRetractSpeed : 1);
    if (isHit && hitParticle) hitParticle->Restart();
}

void MoleWhackUnit::OnFrame() {
    if (isOut && Time::GetGameTime() > retractTime) Retract(false);
}

void MoleWhackHammer::Describe(Schema<MoleWhackHammer>& schema) {
    schema.Required("targetTranform", &MoleWhackHammer::targetTranform);
    schema.Required("hammerTranform", &MoleWhackHammer::hammerTranform);
    schema.Required("hitAnimation", &MoleWhackHammer::hitAnimation);
}

void MoleWhackHammer::OnFirstFrame() { hitAnimation->onComplete.Add(this, &MoleWhackHammer::Return); }

void MoleWhackHammer::Target(const Ref<MoleWhackUnit>& unit) {
    // A return still under way would pull the target off the new mole during the strike.
    returnMove.Kill();
    returnTurn.Kill();
    targetTranform->SetPosition(unit->GetPosition());
    hitAnimation->Restart();
}

void MoleWhackHammer::Return() {
    returnMove = Tweens::Move(targetTranform, kZero, kReturnMoveSeconds, Space::Local);
    returnTurn = Tweens::Rotate(hammerTranform, kNoRotation, kReturnTurnSeconds, Space::Local);
}

void MoleWhackHammer::OnDisable() {
    Return();
    // Finishing the return at once leaves the hammer at rest for the next time it is shown.
    returnMove.Complete();
    returnTurn.Complete();
}

}  // namespace fennick
