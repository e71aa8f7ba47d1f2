/*
 * Runs a timed round in which taps on the screen become rays that look for moles. StartGame sets
 * the clock and the scene, OnFrame counts down, pops moles and passes on taps, and EndGame stores
 * the record, pays the cookies and gives the normal screen back. A remainTime above zero is what
 * keeps OnFrame at work. The score text shows the current score during a round and the record
 * between rounds.
 */
#include "game/house/minigames/mole_whack_interactable.h"

#include <array>

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/camera/camera_controller.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/minigames/mole_whack_unit.h"
#include "game/house/minigames/pet_minigame_ui.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_main_task.h"
#include "game/house/sound/sound_player.h"
#include "game/house/tasks/task_system.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr float kTapReach = 100;
constexpr int kMaxTapHits = 10;
constexpr char kMoleTag[] = "MinigameMole";

// Does nothing where there is no task system or it has no main task panel.
void ToggleMainTask(bool isOn) {
    if (TaskSystem::Instance && TaskSystem::Instance->uiMainTask) TaskSystem::Instance->uiMainTask->SetActive(isOn);
}

}  // namespace

CONTENT_TYPE(MoleWhackInteractable);

void MoleWhackInteractable::Describe(Schema<MoleWhackInteractable>& schema) {
    schema.Extends<MinigameInteractable>();
    schema.Required("moles", &MoleWhackInteractable::moles);
    schema.Required("hammer", &MoleWhackInteractable::hammer);
    schema.Required("soundPlayer", &MoleWhackInteractable::soundPlayer);
    schema.Required("moleLayer", &MoleWhackInteractable::moleLayer);
    schema.Required("cameraPosition", &MoleWhackInteractable::cameraPosition);
    schema.Required("petPosition", &MoleWhackInteractable::petPosition);
    schema.Required("scoreDisplay", &MoleWhackInteractable::scoreDisplay);
    schema.Required("timeDisplay", &MoleWhackInteractable::timeDisplay);
    schema.Required("highscoreObj", &MoleWhackInteractable::highscoreObj);
    schema.Field("moleUpDuration", &MoleWhackInteractable::moleUpDuration);
    schema.Field("moleInterval", &MoleWhackInteractable::moleInterval);
    schema.Field("timeLimit", &MoleWhackInteractable::timeLimit);
}

int MoleWhackInteractable::GetHighScore() { return Preferences::GetInt(kHighscoreKey, 0); }

void MoleWhackInteractable::OnFirstFrame() {
    MinigameInteractable::OnFirstFrame();
    scoreDisplay->text = std::to_string(GetHighScore());
    timeDisplay->text = FormatMinigameTime(timeLimit);
    hammer->Object().SetActive(false);
}

void MoleWhackInteractable::StartGame() {
    MinigameInteractable::StartGame();
    remainTime = timeLimit;
    // Besides raising the first mole, this draws a new molePopOutTime, so a time left from an
    // earlier round does not count.
    PopMole();
    currentScore = 0;
    scoreDisplay->text = std::to_string(currentScore);
    highscoreObj->SetActive(false);

    // The switches thrown from here on are thrown back in EndGame, so a new one needs its opposite
    // there.
    FennickLevelManager& level = *FennickLevelManager::Instance;
    level.SetTimelineState(true, false);
    level.petMinigameUI->ShowEndButton(true);
    level.cameraCtrl->Object().SetPose(cameraPosition->GetPosition(), cameraPosition->GetRotation());
    level.GetPlayer()->Object().SetPose(petPosition->GetPosition(), petPosition->GetRotation());
    hammer->Object().SetActive(true);
    RudozoVidur::Instance->ToggleCanvasControl(false);
    ToggleMainTask(false);
}

void MoleWhackInteractable::OnFrame() {
    // Zero before the first round and -1 after one, so both idle states stop here.
    if (remainTime <= 0) return;
    // The clamp makes the last step land on exactly zero, which the test below relies on. With
    // 0.01 left and a frame of 0.02, an unclamped -0.01 would miss that test, and the next frame
    // would return early without ending the round.
    remainTime = std::max(remainTime - Time::GetDelta(), 0.f);
    timeDisplay->text = FormatMinigameTime(remainTime);
    // Returning here keeps a mole from popping or being whacked after the round has been closed.
    if (remainTime == 0) return EndGame(true);

    if (Time::GetGameTime() > molePopOutTime) PopMole();
    for (const Touch& touch : Input::GetTouches()) {
        // A tap on the panel's end button is not a swing at the table.
        if (touch.phase != TouchPhase::Began || Input::IsOverInterface(touch.finger)) continue;
        WhackAt(touch.position);
        // One swing a frame: further fingers that land in the same frame are ignored.
        break;
    }
}

// Collects up to kMaxTapHits hits along the ray instead of just one, so that something else on the
// mole layer does not block the tap. The first hit that belongs to a mole that is out takes the
// blow, and a tap that finds none costs nothing.
void MoleWhackInteractable::WhackAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::GetMain();
    std::array<RayHit, kMaxTapHits> hits;
    const int count = Physics::CastRay(camera->ScreenRay(pixel), kTapReach, hits, {moleLayer});
    for (const RayHit& hit : std::span(hits).first(count)) {
        SceneObject& object = hit.collider->Object();
        Log::Error("MOLE WHACK {}", object.name);
        if (!object.HasTag(kMoleTag)) continue;
        // The tag sits on the object with the collider, while the unit may be on one of its
        // parents.
        const Ref<MoleWhackUnit> unit = object.FindInParents<MoleWhackUnit>();
        if (!unit || !unit->isOut) continue;
        unit->Retract(true);
        hammer->Target(unit);
        WhackMole();
        return;
    }
}

void MoleWhackInteractable::PopMole() {
    std::vector<Ref<MoleWhackUnit>> hidden;
    for (const Ref<MoleWhackUnit>& mole : moles) {
        // Only moles that are fully down are candidates, because PopOut ignores one that is out
        // and the pop would be wasted.
        if (!mole->isOut) hidden.push_back(mole);
    }
    // With every mole out this pop is skipped, and the next one comes as usual.
    if (!hidden.empty()) hidden[Random::Index(hidden.size())]->PopOut(moleUpDuration);
    // With the default values the next pop comes after at most 1.2 seconds while a mole stays up
    // for 1.5, so several can be out at once.
    molePopOutTime = Time::GetGameTime() + Random::Range(moleInterval.x, moleInterval.y);
}

void MoleWhackInteractable::WhackMole() {
    ++currentScore;
    scoreDisplay->text = std::to_string(currentScore);
    soundPlayer->PlaySound();
}

void MoleWhackInteractable::EndGame(bool win) {
    MinigameInteractable::EndGame(win);
    // Stops OnFrame, which matters when the round is ended while there is still time on the clock.
    remainTime = -1;
    // Moles that are down or already going down ignore this call.
    for (const Ref<MoleWhackUnit>& mole : moles) mole->Retract(false);

    // The record must be stored before the score text reads it back below. An equal score writes
    // nothing.
    if (GetHighScore() < currentScore) Preferences::SetInt(kHighscoreKey, currentScore);
    highscoreObj->SetActive(true);
    scoreDisplay->text = std::to_string(GetHighScore());
    timeDisplay->text = FormatMinigameTime(0);

    FennickLevelManager& level = *FennickLevelManager::Instance;
    level.SetTimelineState(false, true);
    level.petMinigameUI->ShowEndButton(false);
    hammer->Object().SetActive(false);
    RudozoVidur::Instance->ToggleCanvasControl(true);
    // Pays one cookie for each point, whatever the win flag says.
    UiBrain::Instance->uiCurrency->AddCookieWithAnim(currentScore);
    ToggleMainTask(true);
}

}  // namespace fennick
