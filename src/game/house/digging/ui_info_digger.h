#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Image;
class Text;

/// The dig screen, up while the pet holds a shovel: the battery, the bag and the jetpack home.
class UiInfoDigger : public Component {
public:
    static void Describe(Schema<UiInfoDigger>& schema);

    /// Brings the battery and the bag up to date before it shows.
    void Toggle(bool isOn);
    void UpdateBattery(float fraction);
    void UpdateInventory(int quantity, int capacity);

private:
    void OnFirstFrame() override;
    void OnClickBtnInventory();
    void OnClickBtnJetpack();
    void RunJetpack();

    Ref<Image> imgFillBattery;
    Ref<Button> btnOpenInventory;
    Ref<Button> btnJetpack;
    Ref<Text> txtInventory;
    Ref<Text> txtBattery;
    Ref<SceneObject> objVideoJetpack;
};

}  // namespace fennick
