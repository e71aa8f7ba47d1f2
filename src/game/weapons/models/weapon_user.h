#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/roles/weapon_type.h"

namespace fennick {

class PresetPositioner;

/// A weapon's model, as it shows in a hand or on a pickup.
class WeaponUser : public Component {
public:
    static void Describe(Schema<WeaponUser>& schema);

    Ref<PresetPositioner> presetPositioner;
    /// The attack effect: a hidden child, where the effect starts. Its copies put themselves back in the pool.
    Ref<SceneObject> fx;
    WeaponType weaponType = WeaponType::None;
    /// The last copy of `fx`.
    Ref<SceneObject> newFx;
    std::vector<Ref<SceneObject>> renderers;
    /// How far the weapon camera sinks in the first-person view.
    float CameraHeight = 0;

    virtual void OnAttackFrame();
    void SetFPSLayer(bool isPlayer) { SetView("FPS", -CameraHeight, isPlayer); }
    void SetDefaultLayer(bool isPlayer) { SetView("Default", 0, isPlayer); }

protected:
    void PlayAttackEffect(Vec3 position, Quat rotation);

private:
    void SetView(std::string_view layer, float cameraY, bool isPlayer);
};

}  // namespace fennick
