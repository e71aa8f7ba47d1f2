/*
 * Turns taps and passing time into one play on a machine. StartPlay of a GclickerObject hands the
 * machine over through EnterClicker; from then on a tap raises both the progress and the machine's
 * speed, and OnFrame drains both and passes the speed on to the animation and the music. The play
 * ends when the bar is empty or full, or when the exit button calls Exit, and the machine then
 * walks the pet off.
 */
#include "game/house/machines/gclicker_controller.h"

#include "base/date_time.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/house/machines/gclicker_object.h"
#include "game/house/machines/ui_clicker.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/progress/reward_system.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_main_task.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/tasks/task_system.h"

namespace fennick {

CONTENT_TYPE(GclickerController);

void GclickerController::Describe(Schema<GclickerController>& schema) {
    schema.Required("uiClicker", &GclickerController::uiClicker);
    schema.Field("baseProgress", &GclickerController::baseProgress);
    schema.Field("decreaseSpd", &GclickerController::decreaseSpd);
    schema.Field("increaseSpd", &GclickerController::increaseSpd);
}

void GclickerController::OnFirstFrame() {
    uiClicker->AddClickListener({this, [this] { Click(); }});
}

void GclickerController::EnterClicker(GclickerObject& clicker) {
    currentClicker = clicker;
    progress = baseProgress;
    clicker.OnStart.Raise();
    isPlaying = true;
    uiClicker->DisplayInfo(clicker.InfoClicker);
    uiClicker->Show();
    TaskSystem::Instance->uiMainTask->SetActive(false);
}

void GclickerController::Click() {
    if (!isPlaying) return;
    // With the default values a play starts at 20 and loses 1 per second, so three taps a second
    // gain 9 - 1 = 8 and fill the missing 80 in about 10 seconds.
    progress += increaseSpd;
    currentClicker->Click();
}

void GclickerController::OnFrame() {
    if (!isPlaying) return;
    const float deltaSeconds = Time::GetDelta();
    GclickerObject& clicker = *currentClicker;
    progress -= deltaSeconds * decreaseSpd;
    clicker.DecreaseSpd(deltaSeconds);
    clicker.UpdateSpeed();
    const D_Gclicker& data = clicker.Data();
    // At half of a cap of 100 the default data gives 1 + 50 * 0.5 / 100 = 1.25. This has to come
    // before the exits below, which set the pitch back to 1.
    SetMusicPitch(data.basePitch + clicker.CurrentSpd * data.bonusPitch / clicker.SpdCap());
    if (progress <= 0) {
        Exit(true);
    } else if (progress >= 100) {
        Complete(clicker);
    }
    uiClicker->UpdateProgress(progress / 100);
}

void GclickerController::Complete(GclickerObject& clicker) {
    constexpr float kWellDoneSeconds = 1;
    clicker.OnComplete.Raise();
    const std::string& title = clicker.InfoClicker.title;
    // OnComplete and the popup come with each full bar; only the reward waits for a new day.
    // Machines with the same title share one record, and so one reward a day.
    if (BriselHelper::CheckNewDay(BriselDataManager::GetTimeClickerRewarded(title))) {
        BriselDataManager::SetTimeClickerRewarded(title, Time::GetNow().ToString());
        RewardSystem::Instance->GrantReward(clicker.Data().infoReward);
    }
    UiBrain::Instance->PopupWellDone(kWellDoneSeconds);
    Exit(true);
}

void GclickerController::Exit(bool isWaitForWellDone) {
    if (!isPlaying) return;
    // Clearing the flag first makes a second call return at the guard above. The local reference
    // still reaches the machine after currentClicker is emptied.
    isPlaying = false;
    const Ref<GclickerObject> clicker = std::exchange(currentClicker, nullptr);
    uiClicker->Hide();
    clicker->UpdateSpeed();
    clicker->ExitMachine(isWaitForWellDone);
    SetMusicPitch(1);
    SoundController& sound = *SoundController::Instance;
    sound.PlayBGM();
    if (isWaitForWellDone) sound.PlaySoundWellDone();
}

// The music speeds up with the play, and the shifter takes the pitch back down so that it stays in its key.
void GclickerController::SetMusicPitch(float pitch) {
    SoundController::Instance->bgMusic->playbackRate = pitch;
    Audio::SetMusicPitchShift(1 / pitch);
}

}  // namespace fennick
