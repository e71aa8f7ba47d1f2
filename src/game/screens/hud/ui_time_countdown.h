#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Text;

/// Counts whole seconds down to the start, and hides itself in place of showing 0.
class UiTimeCountdown : public Component {
public:
    static void Describe(Schema<UiTimeCountdown>& schema);

    void Setup();

private:
    void OnFrame() override;

    int timeCountdown = 3;
    Ref<Text> txtTime;
    Ref<Text> txtTitle;
    /// Since the last tick.
    float time = 0;
    int indexTime = 0;
};

}  // namespace fennick
