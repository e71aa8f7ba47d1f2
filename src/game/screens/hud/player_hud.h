#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Character;
class Health;
class Image;
class RaycastWeapon;
class Text;
enum class Role;

/// The player's health bar, and the magazine of a gun.
class PlayerHUD : public UICanvas {
public:
    static void Describe(Schema<PlayerHUD>& schema);

    void Init();
    void UpdateHealth(const Health& health);
    void UpdateGunLoad(int currentBulletCount, int capacity);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Character_OnRoleChanged(const Ref<Character>& character, Role role);

    Ref<Image> healthImg;
    Ref<Text> healthTxt;
    /// These two blink while the health is critical.
    Ref<Image> HealthBarBling, OutlineHealthBar;
    Ref<SceneObject> gunMagazineSection;
    Ref<Image> gunLoadImg;
    Ref<Text> gunLoadTxt;
    Ref<Health> playerHealth;
    /// The player's gun, or none.
    Ref<RaycastWeapon> playerWeapon;

    void TakePlayerWeapon();
};

}  // namespace fennick
