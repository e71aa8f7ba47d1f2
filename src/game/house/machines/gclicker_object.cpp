/*
 * Carries the pet through a visit to a machine. A trigger event offers the button, the button runs
 * EnterMachine, and the subclass's EnterSequence brings the pet on and calls StartPlay, which
 * hands over to GclickerController. The controller drives Click, DecreaseSpd and UpdateSpeed until
 * it calls ExitMachine, whose sequence ends in WalkOff. WalkOff restores what the way in and the
 * play switched off, such as the energy drain, the blink and the task panel, so it has to run to
 * its end.
 */
#include "game/house/machines/gclicker_object.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/house/components/colliger_event.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_main_task.h"
#include "game/house/tasks/task_system.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {
namespace {

constexpr float kSettleSeconds = 1;
// WalkOff starts the turn one frame before the walk, so the 0.25 seconds of turning overlap about
// the first quarter of the walk.
constexpr float kWalkSeconds = 1;
constexpr float kTurnSeconds = 0.25f;

/// The turn that faces the point, on the floor's plane.
Quat FacingOnFloor(const SceneObject& from, Vec3 point) {
    Vec3 direction = point - from.GetPosition();
    // Dropping the height keeps the model upright. A point straight above or below then leaves no
    // direction to look in, so the present rotation is kept.
    direction.y = 0;
    return glm::length(direction) < 1e-4f ? from.GetRotation() : LookRotation(direction);
}

}  // namespace

void GclickerObject::Describe(Schema<GclickerObject>& schema) {
    schema.Required("data", &GclickerObject::data);
    schema.Required("InfoClicker", &GclickerObject::InfoClicker);
    schema.Required("colligerEvent", &GclickerObject::colligerEvent);
    schema.Required("trainingPos", &GclickerObject::trainingPos);
    schema.Required("exitPos", &GclickerObject::exitPos);
    schema.Required("fxBlink", &GclickerObject::fxBlink);
    schema.Field("objFxWhenOn", &GclickerObject::objFxWhenOn);
    schema.Field("particles", &GclickerObject::particles);
    schema.Field("yOffset", &GclickerObject::yOffset);
    schema.Field("OnComplete", &GclickerObject::OnComplete);
    schema.Field("OnStart", &GclickerObject::OnStart);
    schema.Field("OnClick", &GclickerObject::OnClick);
    schema.Field("spdCap", &GclickerObject::spdCap);
}

void GclickerObject::OnFirstFrame() {
    colligerEvent->onStayTrigger.Add(this, &GclickerObject::StayTrigger);
    colligerEvent->onEnterTrigger.Add(this, &GclickerObject::EnterTrigger);
    colligerEvent->onExitTrigger.Add(this, &GclickerObject::ExitTrigger);
    if (objFxWhenOn) objFxWhenOn->SetActive(false);
}

// Looks the pet up on first use and keeps it in `player`. Code that reads `player` directly has to
// come after a call of this or of Switcher(), which goes through it.
PetExtraControl& GclickerObject::GetPlayer() {
    if (!player) player = RudozoVidur::Instance->player;
    return *player;
}

ModelSwitcher& GclickerObject::Switcher() { return *GetPlayer().modelSwitcher; }

bool GclickerObject::IsPet(const Collider& other) { return &other == GetPlayer().targetPlayer->selfCollider.Get(); }

void GclickerObject::OfferToPlay() {
    UiBrain::Instance->ToggleButtonInteract(true, InfoClicker.interactDes, {this, [this] { EnterMachine(); }}, true);
}

void GclickerObject::StayTrigger(const Ref<Collider>& other) {
    if (!IsPet(*other)) return;
    // A busy pet may still stand in the zone, so the button is held back here. Once WalkOff clears
    // the flag, the next stay event offers the machine again.
    if (GetPlayer().isBusyInteracting) {
        UiBrain::Instance->ToggleButtonInteract(false);
    } else {
        OfferToPlay();
    }
}

void GclickerObject::ExitTrigger(const Ref<Collider>& other) {
    if (IsPet(*other)) UiBrain::Instance->ToggleButtonInteract(false);
}

void GclickerObject::EnterMachine() {
    CurrentSpd = 0;
    GetPlayer();
    fxBlink->SetActive(false);
    RudozoVidur::Instance->roomManager->familyController->StopChase();
    Switcher().UpdateAnimClickerSpd(data->baseAnimSpd);
    player->isBusyInteracting = true;
    // The handle holds the way in or the way out, whichever was started last. Stopping it first
    // keeps two sequences from moving the same model.
    routine.Stop();
    routine = Run(EnterSequence());
}

void GclickerObject::ExitMachine(bool isWaitForWellDone) {
    ToggleActiveEffectObject(false);
    routine.Stop();
    routine = Run(ExitSequence(isWaitForWellDone));
}

void GclickerObject::UpdateSpeed() {
    // Click and DecreaseSpd hold CurrentSpd between 0 and spdCap, so x runs from 0 to 1; spdCap
    // must be above 0. With the default data a speed of 50 gives the clip 0.5 + 0.5 * 1 = 1.
    const float x = CurrentSpd / spdCap;
    Switcher().UpdateAnimClickerSpd(data->baseAnimSpd + x * data->bonusAnimSpd);
    for (const Ref<ParticleEffect>& particle : particles)
        particle->simulationSpeed = data->baseFxSimSpd + x * data->bonusFxSimSpd;
}

void GclickerObject::ToggleActiveEffectObject(bool isOn) {
    if (objFxWhenOn) objFxWhenOn->SetActive(isOn);
}

void GclickerObject::Click() {
    CurrentSpd = std::min(CurrentSpd + data->increaseAnimSpeed, spdCap);
    OnClick.Raise();
}

void GclickerObject::DecreaseSpd(float deltaSeconds) {
    CurrentSpd = std::max(CurrentSpd - data->decreaseAnimSpeed * deltaSeconds, 0.f);
}

void GclickerObject::StartPlay() {
    GclickerController::Instance->EnterClicker(*this);
    ToggleActiveEffectObject(true);
}

// `onSeat` is taken by value, so the coroutine owns it across the waits; an empty one is skipped.
Sequence GclickerObject::SitDown(TypeClickerAnim anim, Tabvale_TypeCamera camera, std::function<void()> onSeat) {
    EnergySystem::Instance->isDeaccelerate = false;
    co_await NextFrame();
    UiBrain::Instance->ToggleButtonInteract(false);
    GetPlayer();
    co_await NextFrame();
    ModelSwitcher& switcher = Switcher();
    switcher.SwitchModel(TypeModel::Clicker);
    co_await NextFrame();
    switcher.clickerModel->SetPosition(trainingPos->GetPosition() + Vec3(0, yOffset, 0));
    switcher.clickerModel->SetRotation(trainingPos->GetRotation());
    if (onSeat) onSeat();
    switcher.PlayAnimClicker(anim);
    RudozoVidur::Instance->cameraman->ChangeCamera(camera);
    co_await NextFrame();
    // The bar drains as soon as the play starts, so StartPlay waits until the pet has settled and
    // the view has changed.
    co_await Seconds(kSettleSeconds);
    StartPlay();
}

Sequence GclickerObject::WalkOff(float waitSeconds, std::function<void()> beforeTurn) {
    co_await NextFrame();
    if (waitSeconds > 0) co_await Seconds(waitSeconds);
    if (beforeTurn) beforeTurn();
    ModelSwitcher& switcher = Switcher();
    const Ref<SceneObject> model = switcher.clickerModel;
    Tweens::Rotate(model, FacingOnFloor(*model, exitPos->GetPosition()), kTurnSeconds).SetEase(Ease::Linear);
    co_await NextFrame();
    Tweens::Move(model, exitPos->GetPosition(), kWalkSeconds).SetEase(Ease::Linear);
    switcher.PlayAnimRun();
    // The wait has the same length as the move, so the model has reached the step-off point when
    // the bodies are swapped.
    co_await Seconds(kWalkSeconds);
    // The pet's own body is placed while it is still hidden; after SwitchModel it would first
    // appear where it was left.
    switcher.UpdateIngPosAndRot(exitPos->GetPosition(), exitPos->GetRotation());
    switcher.SwitchModel(TypeModel::Ingame);
    RudozoVidur::Instance->cameraman->ChangeCamera(Tabvale_TypeCamera::DEFAULT);
    fxBlink->SetActive(true);
    TaskSystem::Instance->uiMainTask->SetActive(true);
    // Cleared only after the swap, so that the machine is not offered while the pet is still
    // walking off.
    player->isBusyInteracting = false;
    EnergySystem::Instance->isDeaccelerate = true;
}

}  // namespace fennick
