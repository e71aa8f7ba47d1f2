#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class Image;

/// Eases an image's fill to each value that it is given.
class UIImageFill : public Component {
public:
    static void Describe(Schema<UIImageFill>& schema);

    /// `percent` is from 0 to 1. A change of less than a hundredth is ignored.
    void SetValue(float percent, float valueChangeTime);

private:
    Ref<Image> image;
    Tween tween;
    float value = 0;
};

}  // namespace fennick
