#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;
class Health;
class Image;

/// The bar over a hurt bot: blue for the player's allies, red for the others.
class WorldspaceHealthBar : public Component {
public:
    static void Describe(Schema<WorldspaceHealthBar>& schema);

    void Init(const Ref<Character>& owner);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ColorByAlliance();

    Ref<Health> health;
    Ref<Image> healthBarImage;
    Ref<SceneObject> healthBarPivot;
    bool hideFullHealthBar = true;
    Ref<Character> character;
};

}  // namespace fennick
