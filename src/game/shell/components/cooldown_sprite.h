#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Image;

/// A bar in the world that faces the camera: a character's health, for one. Its images lie in a `WorldCanvas`.
class CooldownSprite : public Component {
public:
    static void Describe(Schema<CooldownSprite>& schema);

    /// From 0 to 1.
    void SetValue(float percent);

    Ref<Image> cooldownBar;
    Ref<Image> background;

private:
    void OnFrame() override;
};

}  // namespace fennick
