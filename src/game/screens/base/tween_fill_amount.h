#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Image;

/// Fills the image beside it from empty to full at an even pace, and at once on being disabled.
class TweenFillAmount : public Component {
public:
    static void Describe(Schema<TweenFillAmount>& schema);

    void Tween(float duration) { Run(Fill(duration)); }

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    Sequence Fill(float duration);

    Ref<Image> img;
};

}  // namespace fennick
