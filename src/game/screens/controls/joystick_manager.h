#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Element;

/// Shares the screen between the move stick and the look pad. In a closet the look pad has all of it.
class JoystickManager : public Component {
public:
    static void Describe(Schema<JoystickManager>& schema);

    void DisableFloatingJoystick();
    void EnableBothJoystick();

private:
    void OnFirstFrame() override;

    Ref<Element> FloatingJoystick;
    Ref<Element> RotationalJoystick;
};

}  // namespace fennick
