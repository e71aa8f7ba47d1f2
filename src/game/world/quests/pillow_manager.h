#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;

/// The pillow on which a caught character sleeps. The player's goes when the player revives.
class PillowManager : public Component {
public:
    void OnPlayerRevive();

    Ref<Character> owner;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
