#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;

/// Opens the door, or nudges the loose thing, that its character is facing.
class CharacterInteractor : public Component {
public:
    static void Describe(Schema<CharacterInteractor>& schema);

    void OnUpdate();

    bool isPlayer = true;

private:
    void OnFirstFrame() override;

    Ref<Character> character;
    LayerMask layers;
};

}  // namespace fennick
