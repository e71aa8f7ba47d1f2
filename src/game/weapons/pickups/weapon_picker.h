#pragma once

#include "engine/scene/component.h"
#include "game/data/roles/role.h"

namespace fennick {

class Character;
class WeaponUser;

/// A weapon that lies on the map. The player who walks on to it takes its role.
class WeaponPicker : public Component {
public:
    static void Describe(Schema<WeaponPicker>& schema);
    /// A new, empty pickup in the level's scene.
    static Ref<WeaponPicker> Create(Vec3 position, Quat rotation);

    Event<Ref<WeaponPicker>> OnPickedUp;
    /// It has gone without being taken.
    Event<Ref<WeaponPicker>> OnRemoved;

    /// The room that it needs, and its reach.
    float radius = 1;
    /// Holds the model.
    Ref<SceneObject> sphere;
    Role role{};
    /// Where it stood on its first frame.
    Vec3 position = kZero;
    Ref<WeaponUser> model;

    /// Shows one of the role's models, at random.
    void SetRole(Role newRole);
    /// Without a model, the pickup removes itself.
    void SetWeaponUser(const Ref<WeaponUser>& newModel, Role newRole);
    void Clean();

private:
    void OnFirstFrame() override { position = GetPosition(); }
    void OnFrame() override;

    bool CanBeTakenBy(const Character& character) const;
    void GiveTo(Character& character);
};

}  // namespace fennick
