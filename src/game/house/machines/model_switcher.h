#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class Animator;
class ZadeSkinChanger;

NAMED_ENUM(TypeModel, Ingame = 0, Clicker = 1);
NAMED_ENUM(TypeClickerAnim, Treadmill = 0, Piano = 1, Drum = 2, ToyHorse = 3);
NAMED_ENUM(TypeAccessory, Drumstick = 0, ToyHorse = 1);

/// Things that come and go together on a model, such as the drumsticks in its paws.
struct Accessory {
    static void Describe(Schema<Accessory>& schema);

    void Toggle(bool isOn) const;

    std::vector<Ref<SceneObject>> arrObjs;
};

/// Swaps the pet between its own body and the model that plays the machines and dresses up, and drives that model.
class ModelSwitcher : public Component {
public:
    static void Describe(Schema<ModelSwitcher>& schema);

    /// Leaving the pet's own body takes the controls away; coming back gives them back.
    void SwitchModel(TypeModel typeModel);
    /// The clicker model stands where the pet stands.
    void UpdateClickerPosAndRot();
    void UpdateIngPosAndRot(Vec3 pos, Quat rot);
    void PlayAnimClicker(TypeClickerAnim typeAnim);
    void UpdateAnimClickerSpd(float spd);
    void PlayAnimRun();
    void PlayAnimIdle();
    void ToggleAccessories(TypeAccessory accessory, bool isOn);

    Ref<ZadeSkinChanger> SkinChanger() const { return skinChanger; }
    Ref<SceneObject> Model() const { return currentModel; }
    TypeModel currentTypeModel = TypeModel::Ingame;

    Ref<SceneObject> ingModel;
    Ref<SceneObject> clickerModel;
    /// By `TypeAccessory`.
    std::vector<Accessory> arrAccessories;
    Ref<Animator> clickerAnim;
    Ref<ZadeSkinChanger> skinChanger;
    /// The paws that the pet sees of itself, which belong to its own body alone.
    Ref<SceneObject> firstPersonView;

private:
    void OnFirstFrame() override;

    void OnEnterModel(TypeModel typeModel);
    void OnExitModel(TypeModel typeModel);

    Ref<SceneObject> currentModel;
};

}  // namespace fennick
