#pragma once

#include "engine/scene/component.h"

namespace fennick {

class FlatAnimator;

/// A floating marker that pops up, faces the camera and hides itself.
class Indicator : public Component {
public:
    static void Describe(Schema<Indicator>& schema);

    /// Shows the marker for three pops, whatever the time given.
    void ShowFor(float time);

private:
    void OnEnable() override;
    void OnFrame() override;
    Sequence Repeat();

    float duration = 2;
    Ref<FlatAnimator> animation;
    /// Nothing while `ShowFor` decides when to hide.
    std::optional<float> timeStart;
};

}  // namespace fennick
