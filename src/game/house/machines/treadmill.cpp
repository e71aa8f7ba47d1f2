#include "game/house/machines/treadmill.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(Treadmill);

void Treadmill::Describe(Schema<Treadmill>& schema) { schema.Extends<GclickerObject>(); }

void Treadmill::EnterTrigger(const Ref<Collider>& other) {
    if (IsPet(*other)) OfferToPlay();
}

// The pet is seen from outside as it runs on to the belt, and turns to face the front there.
Sequence Treadmill::EnterSequence() {
    constexpr float kRunOnSeconds = 1;
    constexpr float kTurnSeconds = 0.25f;
    EnergySystem::Instance->isDeaccelerate = false;
    UiBrain::Instance->ToggleButtonInteract(false);
    ModelSwitcher& switcher = Switcher();
    co_await NextFrame();
    switcher.UpdateClickerPosAndRot();
    RudozoVidur::Instance->cameraman->ChangeCamera(Tabvale_TypeCamera::TREADMILL);
    co_await NextFrame();
    switcher.SwitchModel(TypeModel::Clicker);
    co_await NextFrame();
    const Ref<SceneObject> model = switcher.clickerModel;
    const Vec3 belt = trainingPos->GetPosition();
    Vec3 ahead = belt - model->GetPosition();
    ahead.y = 0;
    if (glm::length(ahead) > 1e-4f) model->SetRotation(LookRotation(ahead));
    Tweens::Move(model, belt, kRunOnSeconds).SetEase(Ease::Linear);
    switcher.PlayAnimRun();
    co_await Seconds(kRunOnSeconds);
    switcher.PlayAnimClicker(TypeClickerAnim::Treadmill);
    Tweens::Rotate(model, trainingPos->GetRotation(), kTurnSeconds).SetEase(Ease::Linear);
    co_await Seconds(kTurnSeconds);
    StartPlay();
}

// Only a finished play keeps the pet on the belt for a moment; the exit button lets it off at once.
Sequence Treadmill::ExitSequence(bool isWaitForWellDone) {
    co_await WalkOff(isWaitForWellDone ? kStayAfterPlaySeconds : 0, {});
}

}  // namespace fennick
