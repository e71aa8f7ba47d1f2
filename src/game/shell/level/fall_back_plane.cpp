#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"

namespace fennick {

/// A trigger under the map. A player who falls into it has lost.
class FallBackPlane : public Component {
    void OnTriggerBegin(Collider& other) override {
        const Ref<LevelManager> level = LevelManager::Instance;
        if (level && level->player && &other.Object() == &level->player->Object()) level->EndGame(LevelResult::Lose);
    }
};

CONTENT_TYPE(FallBackPlane);

}  // namespace fennick
