/*
 * Runs a countdown whose end gives the level to the hiders, while a baby count of zero gives it to
 * the seekers. Both routes meet in EndLevel, which turns the winning side into the player's own
 * win or loss and completes the quest only on a win. After a loss isCountDown stays on so that a
 * revive can refund the clock; if the time ran out, hasExpired holds OnFrame still until then.
 */
#include "game/world/quests/kill_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "platform/preferences.h"

namespace fennick {

CONTENT_TYPE(KillQuest);

void KillQuest::Describe(Schema<KillQuest>& schema) {
    schema.Extends<TimedQuest>();
    schema.Required("timerTxt", &KillQuest::timerTxt);
}

void KillQuest::OnFirstFrame() {
    EventBroker::GetInstance()->OnExtendQuestTime.Add(this, &KillQuest::ExtendCountdownTime);
}

void KillQuest::OnEnable() { EventBroker::GetInstance()->OnUpdateBabyDaddyCount.Add(this, &KillQuest::CheckEndgame); }

void KillQuest::OnDisable() {
    if (EventBroker::HaveInstance()) EventBroker::GetInstance()->OnUpdateBabyDaddyCount.RemoveOwnedBy(this);
}

void KillQuest::Init() {
    SideQuest::Init();
    const Ref<LevelManager> level = LevelManager::Instance;
    // StartCountdown copies duration into the time left, so the level's game time must be in place
    // first.
    duration = level->GetGameTime();
    missionTxt->text =
        EnumUti::IsAdult(level->player->role) ? "Find and cradle all lively buddies!" : "Avoid all family members!";
    countdownImage->fillAmount = 1;
    StartCountdown();
    EventBroker::GetInstance()->OnReviveLevel.Add(this, &KillQuest::Instance_OnRevive);
}

void KillQuest::OnFrame() {
    constexpr int kFramesPerRedraw = 3;
    if (!isCountDown || hasExpired) return;
    currentTimeLeft -= Time::GetDelta();
    if (Time::GetFrame() % kFramesPerRedraw == 0) timerTxt->text = FormatCountdown(currentTimeLeft);
    countdownImage->fillAmount = InverseLerp(0, duration, currentTimeLeft);
    countdownImage->color = GetCountdownColor(currentTimeLeft, duration / 3);

    if (currentTimeLeft >= 0) return;
    hasExpired = true;
    // On a loss CompleteQuest does not run, so the adlib has to be stopped here as well.
    GameManager::Instance->uiController->StopAdlib();
    EndLevel(Winners::Hiders);
}

void KillQuest::CheckEndgame(int babyCount, int /*daddyCount*/) {
    if (babyCount != 0 || !isCountDown) return;
    EndLevel(Winners::Seekers);
    LevelManager::Instance->player->SetCanMove(false);
}

void KillQuest::EndLevel(Winners winners) {
    const Ref<LevelManager> level = LevelManager::Instance;
    // Two matching answers mean a win: a prop player when the hiders win, or a non-prop player
    // when the seekers win (false == false).
    const bool playerWins = EnumUti::IsPropTeam(level->player->role) == (winners == Winners::Hiders);
    level->EndGame(playerWins ? LevelResult::Win : LevelResult::Lose);
    // The result is read back from the level, so EndGame must come first.
    if (level->Result == LevelResult::Win) CompleteQuest();
}

void KillQuest::CompleteQuest() {
    constexpr char kCompletionsKey[] = "KillQuest";
    SideQuest::CompleteQuest();
    EventBroker::GetInstance()->EmitSideQuestCompleteEvent();
    GameManager::Instance->uiController->StopAdlib();
    countdownImage->color = kGreen;
    countdownImage->fillAmount = 1;
    Preferences::SetInt(kCompletionsKey, Preferences::GetInt(kCompletionsKey) + 1);
    // Stops OnFrame from redrawing over the full green ring, and makes a later revive leave the
    // clock alone.
    isCountDown = false;
}

void KillQuest::ExtendCountdownTime() {
    constexpr float kExtraSeconds = 60;
    // Capped at the full duration: of 90 seconds, 50 left becomes 90 rather than 110.
    currentTimeLeft = std::min(duration, currentTimeLeft + kExtraSeconds);
}

void KillQuest::Instance_OnRevive() {
    if (!isCountDown) return;
    hasExpired = false;
    RefundTime();
}

Sequence KillQuest::ChangeText() {
    constexpr float kReadingSeconds = 1.5f;
    missionTxt->text = "Mission accomplished";
    co_await Seconds(kReadingSeconds);
}

}  // namespace fennick
