#pragma once

#include "engine/scene/component.h"

namespace fennick {

class GclickerObject;
class UiClicker;

/// Runs a play on a tap machine: taps fill a bar that drains by itself, and a full bar pays once a day per machine.
class GclickerController : public Component {
public:
    static inline Ref<GclickerController> Instance;
    static void Describe(Schema<GclickerController>& schema);

    void EnterClicker(GclickerObject& clicker);
    /// A drained bar ends like a full one, with the well-done sound, but pays nothing.
    void Exit(bool isWaitForWellDone);
    void Click();

    Ref<UiClicker> uiClicker;
    float baseProgress = 20;
    /// Progress lost per second, and gained per tap.
    float decreaseSpd = 1;
    float increaseSpd = 3;
    bool isPlaying = false;
    Ref<GclickerObject> currentClicker;
    /// 0 to 100.
    float progress = 0;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetMusicPitch(float pitch);
    void Complete(GclickerObject& clicker);
};

}  // namespace fennick
