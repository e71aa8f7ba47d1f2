/*
 * Keeps one of two models active and passes animation requests to the clicker model. SwitchModel
 * leaves the old model before it enters the new one, and the controls and the first-person view
 * are tied to the Ingame side alone. Switching does not line the models up, so callers place the
 * one that is about to be seen. A visit to a machine switches to Clicker on the way in and back to
 * Ingame at the end of the walk off.
 */
#include "game/house/machines/model_switcher.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/wardrobe/zade_skin_changer.h"

namespace fennick {
namespace {

// The machine, run and idle keys are fired as triggers, while the factor and the speed are set as
// floats.
const AnimatorKey kIsClicker{"isClicker"};
const AnimatorKey kClickerFactor{"clickerFactor"};
const AnimatorKey kClickerSpd{"clickerSpd"};
const AnimatorKey kIsRun{"isRun"};
const AnimatorKey kIsIdle{"isIdle"};

}  // namespace

CONTENT_TYPE(ModelSwitcher);

void Accessory::Describe(Schema<Accessory>& schema) { schema.Field("arrObjs", &Accessory::arrObjs); }

void Accessory::Toggle(bool isOn) const {
    for (const Ref<SceneObject>& object : arrObjs) object->SetActive(isOn);
}

void ModelSwitcher::Describe(Schema<ModelSwitcher>& schema) {
    schema.Required("ingModel", &ModelSwitcher::ingModel);
    schema.Required("clickerModel", &ModelSwitcher::clickerModel);
    schema.Field("arrAccessories", &ModelSwitcher::arrAccessories);
    schema.Required("clickerAnim", &ModelSwitcher::clickerAnim);
    schema.Field("skinChanger", &ModelSwitcher::skinChanger);
    schema.Field("firstPersonView", &ModelSwitcher::firstPersonView);
}

// The clicker model lives beside the pet, not below it, so that hiding the pet leaves it in sight.
void ModelSwitcher::OnFirstFrame() {
    clickerModel->SetParent(nullptr);
    clickerModel->SetActive(false);
    currentModel = ingModel;
    for (const Accessory& accessory : arrAccessories) accessory.Toggle(false);
}

void ModelSwitcher::SwitchModel(TypeModel typeModel) {
    // There is no current model before OnFirstFrame, so an earlier call has nothing to leave.
    // OnExitModel needs the old type and therefore runs before `currentTypeModel` is overwritten.
    if (currentModel) {
        OnExitModel(currentTypeModel);
        currentModel->SetActive(false);
    }
    currentTypeModel = typeModel;
    currentModel = typeModel == TypeModel::Clicker ? clickerModel : ingModel;
    currentModel->SetActive(true);
    OnEnterModel(typeModel);
}

void ModelSwitcher::OnEnterModel(TypeModel typeModel) {
    if (typeModel != TypeModel::Ingame) return;
    RudozoVidur::Instance->ToggleCanvasControl(true);
    if (firstPersonView) firstPersonView->SetActive(true);
}

void ModelSwitcher::OnExitModel(TypeModel typeModel) {
    if (typeModel != TypeModel::Ingame) return;
    RudozoVidur::Instance->ToggleCanvasControl(false);
    if (firstPersonView) firstPersonView->SetActive(false);
}

void ModelSwitcher::UpdateClickerPosAndRot() {
    clickerModel->SetPosition(ingModel->GetPosition());
    clickerModel->SetRotation(ingModel->GetRotation());
}

void ModelSwitcher::UpdateIngPosAndRot(Vec3 pos, Quat rot) {
    ingModel->SetPosition(pos);
    ingModel->SetRotation(rot);
}

void ModelSwitcher::PlayAnimClicker(TypeClickerAnim typeAnim) {
    clickerAnim->SetTrigger(kIsClicker);
    // The enum's number tells the animator which machine is played, for example 2 for Drum, so
    // renumbering TypeClickerAnim would change the animation.
    clickerAnim->SetFloat(kClickerFactor, static_cast<float>(typeAnim));
}

void ModelSwitcher::UpdateAnimClickerSpd(float spd) { clickerAnim->SetFloat(kClickerSpd, spd); }

void ModelSwitcher::PlayAnimRun() { clickerAnim->SetTrigger(kIsRun); }

void ModelSwitcher::PlayAnimIdle() { clickerAnim->SetTrigger(kIsIdle); }

void ModelSwitcher::ToggleAccessories(TypeAccessory accessory, bool isOn) {
    // The enum value is the index: Drumstick takes entry 0 and ToyHorse entry 1. at() throws if
    // the content lists too few entries.
    arrAccessories.at(static_cast<int>(accessory)).Toggle(isOn);
}

}  // namespace fennick
