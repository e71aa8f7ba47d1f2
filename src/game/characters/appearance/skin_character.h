#pragma once

#include <map>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace fennick {

class MeshRenderer;
class Texture;
enum class AttachAccessory;

/// A figure that only shows a skin: the worn one, or a random one among those that the player's level has reached.
class SkinCharacter : public Component {
public:
    static void Describe(Schema<SkinCharacter>& schema);

    /// Shows skin `id` of the game's skins.
    void SetSkin(int id);
    void SetSkin(const Ref<Texture>& tex, AttachAccessory hair);
    /// Shows again what it shows on being switched on, for a view whose worn skin has changed.
    void Refresh();

    bool IsRandomSkin = false;
    std::vector<Ref<MeshRenderer>> renderers;
    Ref<SceneObject> Hair;
    Ref<SceneObject> Hat;

private:
    void OnEnable() override;

    /// The colours that the models had before any skin, by renderer.
    std::map<const MeshRenderer*, Color> ownColors;
};

}  // namespace fennick
