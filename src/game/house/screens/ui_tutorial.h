#pragma once

#include "game/house/screens/house_card.h"

namespace fennick {

class Button;

/// The card that introduces the game, and makes way for the lesson in moving.
class UiIntroduce : public HouseCard {
public:
    static void Describe(Schema<UiIntroduce>& schema);

private:
    void OnFirstFrame() override;

    Ref<Button> btnClose;
    Ref<SceneObject> moveTut;
};

/// An overlay of the tutorial.
class UiTutorial : public Component {
public:
    static void Describe(Schema<UiTutorial>& schema);

    void Toggle(bool isOn) { SetActive(isOn); }

private:
    void OnFrame() override;

    /// Any touch hides it.
    bool isOneClickOff = false;
};

}  // namespace fennick
