#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Text;

/// A clock that turns red and ticks aloud through its last seconds.
class UiRemainTimeToPlay : public Component {
public:
    static void Describe(Schema<UiRemainTimeToPlay>& schema);

    void ActiveUI(bool isActive);
    void SetLayout(float time);
    void RunFxOverTime();

private:
    Ref<Text> txtTime;
};

/// Makes a clock's label jump, with the sound of time running out.
void PunchClock(const Text& label);

}  // namespace fennick
