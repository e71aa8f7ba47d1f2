#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Something on the map worth going to: an arrow on the minimap's rim points to it from afar, and a light marks it
/// near.
class MinimapItem : public Component {
public:
    static void Describe(Schema<MinimapItem>& schema);

    void ShowArrow() { IsWatchingBigRadar = false; }
    void HideArrow() { IsWatchingBigRadar = true; }
    void OnShowEnemy();
    void OnHideEnemy();
    void OnHideBigRadar();
    void ShowArrowOnAllBabyCaptured(int babyCount, int daddyCount);

    Ref<SceneObject> arrow;
    Ref<SceneObject> lightObj;
    /// The arrow is held back, as while the whole map is on view.
    bool IsWatchingBigRadar = false;
    bool IsShowEnemy = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsLateLevel() const;
};

}  // namespace fennick
