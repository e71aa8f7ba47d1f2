#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/roles/role.h"

namespace fennick {

class Animator;
class Text;

/// The turntable of the family's figures, which spins to a role.
class RoleSelectionScene : public Component {
public:
    static constexpr int NUMBER_ROTATE_AROUND = 9;
    static constexpr int NUMBER_PIECE_OF_WHEEL = 7;

    static void Describe(Schema<RoleSelectionScene>& schema);

    void SelectRole(Role role) { Rotate(role); }
    void Rotate(Role role);
    static Vec3 CalculateAngle(int indexPrize);
    /// One or two adults, and never the player's.
    std::vector<Role> GetCrossout() const;

    /// By role, from `Baby` to `Sister`. The player starts where the fifth stands.
    std::vector<Ref<Animator>> CharacterRole;
    /// The pose from which the camera looks at the wheel.
    Ref<SceneObject> Vcam;
    Role selectedRole{};

private:
    void OnEnable() override;
    void OnStopped();

    /// The baby who stands in for a crossed-out role.
    std::vector<Ref<Animator>> CharacterBabySubstitutions;
    Ref<SceneObject> randomRotation;
    Ref<SceneObject> rotor;
    Ref<Text> textTitle;
};

}  // namespace fennick
