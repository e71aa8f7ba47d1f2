/*
 * Runs a race to put every baby in a crib before a countdown ends. Crib events raise grabbedCount
 * and win the level at the spawner count; OnFrame drains the time and loses the level when it
 * falls below zero. isCountDown tells whether the quest is still open, while hasExpired marks a
 * loss that a revive can undo.
 */
#include "game/world/quests/daddy_quest.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/world_api.h"

namespace fennick {

CONTENT_TYPE(DaddyQuest);

void DaddyQuest::Describe(Schema<DaddyQuest>& schema) {
    schema.Extends<TimedQuest>();
    schema.Required("countdownTxt", &DaddyQuest::countdownTxt);
}

DaddyQuest::DaddyQuest() {
    constexpr float kDefaultSeconds = 300;
    duration = kDefaultSeconds;
}

void DaddyQuest::OnEnable() { EventBroker::GetInstance()->OnPutBabyToCrib.Add(this, &DaddyQuest::CaptureHandler); }

void DaddyQuest::OnDisable() {
    // The broker may already be gone when this is disabled, so its existence is checked before it
    // is fetched.
    if (EventBroker::HaveInstance()) EventBroker::GetInstance()->OnPutBabyToCrib.RemoveOwnedBy(this);
}

void DaddyQuest::Init() {
    SideQuest::Init();
    grabbedCount = 0;
    ShowProgress();
    StartCountdown();
    countdownTxt->SetActive(true);
    countdownTxt->text = FormatCountdown(currentTimeLeft);
    countdownImage->SetActive(true);
    countdownImage->fillAmount = 0;
    EventBroker::GetInstance()->OnReviveLevel.Add(this, &DaddyQuest::Instance_OnRevive);
}

void DaddyQuest::OnFrame() {
    if (!isCountDown || hasExpired) return;
    currentTimeLeft -= Time::GetDelta();
    // Full at the start and empty at the end: 150 of 300 seconds left gives 0.5.
    countdownImage->fillAmount = InverseLerp(0, duration, currentTimeLeft);
    countdownTxt->text = FormatCountdown(currentTimeLeft);
    ShowUrgency();

    if (currentTimeLeft >= 0) return;
    // Makes the loss run once. isCountDown stays on, which is how Instance_OnRevive knows the
    // quest was not won.
    hasExpired = true;
    GameManager::Instance->uiController->StopAdlib();
    LevelManager::Instance->EndGame(LevelResult::Lose);
    Explode();
}

void DaddyQuest::Explode() {
    constexpr float kSoundDelaySeconds = 0.5f;
    constexpr int kSadPoses = 3;
    const Ref<Character> player = LevelManager::Instance->player;
    player->Die(nullptr);
    missionTxt->text = "TIME'S UP! YOU LOSE!";
    Tweens::DelayedCall(this, kSoundDelaySeconds, [] { SoundManager::GetInstance()->PlayMissionFailSound(); });
    // The pose is set before the trigger, so that the animator has the value when the transition
    // starts.
    player->GetCharacterAnimator()->SetInt("SadValue", Random::Range(0, kSadPoses));
    player->GetCharacterAnimator()->SetTrigger("Lose");
}

void DaddyQuest::CaptureHandler() {
    ++grabbedCount;
    CheckEndgame();
}

void DaddyQuest::CheckEndgame() {
    if (grabbedCount >= LevelManager::Instance->worldAPI->EnemySpawnerCount) {
        CompleteQuest();
    } else {
        ShowProgress();
    }
}

void DaddyQuest::ShowProgress() {
    missionTxt->text =
        fmt::format("GRAB ALL BABIES {0}/{1}", grabbedCount, LevelManager::Instance->worldAPI->EnemySpawnerCount);
}

void DaddyQuest::CompleteQuest() {
    SideQuest::CompleteQuest();
    // Stops OnFrame, so that time running on cannot turn the win into a loss.
    isCountDown = false;
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    missionTxt->text = "ALL BABIES IS GRABBED";
    LevelManager::Instance->EndGame(LevelResult::Win);
}

void DaddyQuest::Instance_OnRevive() {
    // A completed quest has no countdown to resume. For an open one, the refund has to go with the
    // cleared flag: with currentTimeLeft still below zero, the next OnFrame would lose again.
    if (!isCountDown) return;
    hasExpired = false;
    ShowProgress();
    RefundTime();
    LevelManager::Instance->player->GetCharacterAnimator()->SetTrigger("Revive");
}

}  // namespace fennick
