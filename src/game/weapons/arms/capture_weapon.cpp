#include "game/weapons/arms/capture_weapon.h"

#include <map>

#include "base/per_run.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/vibration_uti.h"
#include "game/world/quests/pillow_manager.h"
#include "game/world/quests/put_down_pace.h"

namespace fennick {
namespace {

// The values of the captor's animator parameter "Skill".
constexpr int kCarryingSkill = 2;
constexpr int kEmptyHandedSkill = 3;

/// How often the bots have hit each player. It is never reset.
PerRun<std::map<Ref<Character>, int>> capTime;

/// Turns an effect's forward axis to the sky.
Quat FacingUp() { return Euler(-90, 0, 0); }

void PutPillowUnder(const Ref<Character>& sleeper, Vec3 position) {
    const Ref<SceneObject> pillow =
        SimplePool::Spawn(PrefabStorage::Instance->Pillow, position, Euler(-90, sleeper->Object().GetEuler().y, 90));
    pillow->Find<PillowManager>()->owner = sleeper;
    pillow->SetParent(LevelManager::Instance->Object());
    SimplePool::Spawn(PrefabStorage::Instance->SleepFX, sleeper->GetPosition(), FacingUp())->SetParent(pillow);
}

}  // namespace

CaptureWeapon::CaptureWeapon(const Ref<Character>& character) : ConeFOVWeapon(character) {
    EventBroker::GetInstance()->OnPutBabyToCrib.Add(this, &CaptureWeapon::UncaptureUnlessHolding);
    EventBroker::GetInstance()->OnReviveLevel.Add(this, &CaptureWeapon::UncaptureUnlessHolding);
}

SceneObject& CaptureWeapon::GetEye() const { return character->perspectiveCamera->Object(); }

bool CaptureWeapon::CanKill(const Ref<Character>& target) const {
    return ConeFOVWeapon::CanKill(target) && !isCaptured;
}

void CaptureWeapon::Execute(const Ref<Character>& victim) {
    constexpr int kHitsToCatchPlayer = 3;
    constexpr int kCatchVibrationMilliseconds = 150;
    constexpr int kHitVibrationMilliseconds = 75;

    if (character->IsPlayer() || !victim->IsPlayer()) {
        Capture(victim);
        if (character->IsPlayer()) VibrateIfAllowed(kCatchVibrationMilliseconds);
    } else if (++(*capTime)[victim] >= kHitsToCatchPlayer) {
        Capture(victim);
    } else {
        VibrateIfAllowed(kHitVibrationMilliseconds);
    }
}

void CaptureWeapon::Capture(const Ref<Character>& victim) {
    // Relative to the captor's eye. The player is held higher, to be face to face.
    constexpr Vec3 kHold{0, -1.5f, 0.75f};
    constexpr Vec3 kPlayerHold{0, -1.25f, 0.75f};
    constexpr float kKissesRealSeconds = 0.3f;
    constexpr float kSitRealSeconds = 1;

    SceneObject& eye = GetEye();
    victim->SetCanMove(false);
    victim->SetCanDie(false);
    // A captive must neither fall nor shove its captor, and yet a crib must notice it.
    victim->rBody->SetKinematic(true);
    victim->selfCollider->SetTrigger(true);
    victim->Object().SetPose(eye.GetPosition() + eye.DirectionToWorld(kHold), LookRotation(-eye.GetRight()));
    character->GetCharacterAnimator()->SetInt("Skill", kCarryingSkill);
    victim->GetCharacterAnimator()->SetTrigger("Catch");
    victim->Object().SetParent(eye);
    isCaptured = true;
    currentCaptureCharacter = victim;

    if (victim->IsPlayer()) {
        LevelManager::Instance->EndGame(LevelResult::Lose);
        character->SetCanMove(false);
        victim->Object().SetPosition(eye.GetPosition() + eye.DirectionToWorld(kPlayerHold));
    }

    const auto kiss = [victim] { SpawnKissesFX(victim); };
    const auto sit = [this] {
        const Ref<Animator> animator = character->GetCharacterAnimator();
        animator->SetFloat("SitSpeed", PutDownPace::GetSitSpeed());
        animator->SetBool("Sit", true);
    };
    CallAfter(victim, kKissesRealSeconds, kiss, TimeBase::Real);
    pendingSit = CallAfter(this, kSitRealSeconds, sit, TimeBase::Real);
    EventBroker::GetInstance()->EmitCaptureEvent(character, victim);
}

void CaptureWeapon::SpawnKissesFX(const Ref<Character>& victim) {
    Spawn(PrefabStorage::Instance->KissesFX, {.parent = victim->Object(),
                                              .position = victim->ragdollController->head->GetPosition(),
                                              .rotation = FacingUp()});
}

void CaptureWeapon::Uncapture() {
    constexpr float kGetUpRealSeconds = 1;
    currentCaptureCharacter = nullptr;
    isCaptured = false;
    pendingSit.Stop();
    character->GetCharacterAnimator()->SetInt("Skill", kEmptyHandedSkill);
    character->GetCharacterAnimator()->SetBool("Sit", false);
    // The captor owns this call, because it must walk again even if it has been given another weapon by then.
    const auto walkAgain = [captor = character] { captor->SetCanMove(true); };
    CallAfter(character, kGetUpRealSeconds, walkAgain, TimeBase::Real);
}

// The crib and the revival each take one captive out of its captor's hands. Any other must still be put down.
void CaptureWeapon::UncaptureUnlessHolding() {
    const bool isHolding = currentCaptureCharacter && currentCaptureCharacter->Object().IsWithin(GetEye());
    if (!isHolding) Uncapture();
}

void CaptureWeapon::Craddle() {
    if (currentCaptureCharacter) Craddle(currentCaptureCharacter);
}

// A copy: the victim is often the one being carried, whom Uncapture lets go of.
void CaptureWeapon::Craddle(Ref<Character> victim) {  // NOLINT(performance-unnecessary-value-param)
    constexpr float kArmsLength = 1.75f;
    constexpr float kFloorSearchDistance = 10;
    constexpr Vec3 kSleeperOffset{0, 1, 0};
    constexpr float kPillowSetback = 0.2f;

    const SceneObject& captor = character->Object();
    Uncapture();
    SoundManager::GetInstance()->PlayPutDownSound(character->audioSource);
    victim->SoftDie(character);
    victim->Object().SetParent(captor.GetParent());

    const Vec3 ahead = captor.GetPosition() + captor.GetForward() * kArmsLength;
    const Vec3 floor = Navigation::FindNearestPoint(ahead, kFloorSearchDistance).value_or(ahead);
    victim->Object().SetPose(floor + kSleeperOffset, Euler(0, 180, 0) * captor.GetRotation() * Euler(0, -90, 0));
    PutPillowUnder(victim, floor - captor.GetForward() * kPillowSetback);

    SoundManager::GetInstance()->PlaySleepSound(*victim);
    EventBroker::GetInstance()->EmitFinishCaptureEvent(character, victim);
}

void CaptureWeapon::OnObjectBroken() { SpawnSlashAtEye(); }

}  // namespace fennick
