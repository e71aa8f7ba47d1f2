#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

class Character;
class MeshRenderer;
class Texture;
class WeaponUser;
enum class Role;
enum class Skill;
enum class TypeEquipment;
enum class WeaponType;

/// How a character, or the shop's preview of one, looks: skin, hat, held weapon model, layer and flashes.
class SkinChanger : public Component {
public:
    static constexpr int allyLayer = 13;
    static constexpr int enemyLayer = 9;

    static void Describe(Schema<SkinChanger>& schema);

    Event<Ref<SkinChanger>, Ref<WeaponUser>> WeaponChanged;

    /// Empty on a preview.
    Ref<Character> character;
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    /// The first-person paws or arms, which wear the body's colour.
    std::vector<Ref<MeshRenderer>> limbRenderers;
    /// Indexed by `AttachAccessory`.
    std::vector<Ref<SceneObject>> accessories;
    /// The first holds the weapon model.
    std::vector<Ref<SceneObject>> roleWeaponParent;
    Ref<MeshRenderer> meshHat;
    Ref<WeaponUser> weapon;
    WeaponType weaponTypeEquipped{};
    /// An index into the game manager's `dataTextureSkin`.
    int skin = 0;
    Skill skill{};

    /// Puts the renderers on the allies' or the enemies' layer, by the level's rules.
    void SetZombie(bool isZombie);
    int GetLayer() const;
    void SetRenderersLayer(int layer);
    static void SetLayerRecursively(SceneObject& obj, int newLayer);
    void HideAllRenderers();
    /// The player's are shown only when forced.
    void ShowAllRenderers(bool forced);

    /// -1 hides them all.
    void ChangeAccessory(int accessory);
    void ChangeSkin(int id);
    void ChangeSkin(const Ref<Texture>& tex);
    void ChangeSkin(TypeEquipment typeEquipment, int id);
    /// A negative id brings back the default hat.
    void ChangeHat(int id);
    void InitHat();
    void InitSkin();
    void ResetAll();

    void InitSkill();
    /// One of the role's models, at random.
    void ChangeWeapon(Role role);
    void ChangeWeapon(int weaponIndex, Role role);
    void ChangeWeapon(const Ref<WeaponUser>& weaponUser, Role role);
    void DisableAllWeapon();

    /// Takes its time, but a zombie looks no different.
    void TransformToZombie(float duration, float delay);
    void GetDamageFX();
    void GetFreezeFX();
    void GetUnfreezeFX();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Nothing brings back the body's own colour.
    void Tint(std::optional<Color> tint);
    void ShowBody(bool shown);
    void Frost(float strength);

    Ref<SceneObject> defaultHat;
    Ref<SceneObject> hatParentPosition;
    std::optional<Color> ownColor;
};

}  // namespace fennick
