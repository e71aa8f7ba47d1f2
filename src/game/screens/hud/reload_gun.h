#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Character;
class Image;

/// The bar that runs while a gun is reloaded, and closes itself when it is full.
class ReloadGun : public UICanvas {
public:
    static void Describe(Schema<ReloadGun>& schema);

    /// The roles that reload here, which are not quite those that show a magazine.
    static bool IsGunner(const Character& character);

    void Init();

private:
    void OnFrame() override;
    Sequence CursorTweening(float duration);
    void ShowProgress(float progress);

    Ref<Image> cursor;
    Ref<Image> progressImage;
    Ref<SceneObject> leftSpot, rightSpot;
    float value = 0;
};

}  // namespace fennick
