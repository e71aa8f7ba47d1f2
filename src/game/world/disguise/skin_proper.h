#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class Character;

/// The things that a hider can pass for.
class PropData : public DataAsset {
public:
    static void Describe(Schema<PropData>& schema);

    std::vector<Ref<SceneObject>> PropObjects;
};

/// Swaps its character's body for a piece of furniture, and back, as the event hub asks.
class SkinProper : public Component {
public:
    static void Describe(Schema<SkinProper>& schema);

    void Prop();
    void Unprop();

    bool IsProping = false;
    Ref<SceneObject> propObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandlePropEvent(const Ref<Character>& character);
    void HandleUnpropEvent(const Ref<Character>& character);

    Ref<Character> m_character;
    Ref<PropData> probData;
};

}  // namespace fennick
