#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Image;
class Text;

/// The bar of the pet's level and experience.
class UiTopLevel : public UICanvas {
public:
    static void Describe(Schema<UiTopLevel>& schema);

    /// Unless the experience has grown, the fill runs through full on its way.
    void Display(const std::string& level, int currentExp, int expToLevelUp);

    /// Where gained experience flies to.
    Ref<SceneObject> expFlyPos;

private:
    Ref<Text> txtLevel;
    Ref<Text> txtProgress;
    Ref<Image> imgExpFill;
    Tween fillTween;
};

}  // namespace fennick
