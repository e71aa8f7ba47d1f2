#pragma once

#include "game/shell/level/level_manager.h"

namespace fennick {

/// A first level: the player starts in a set role, and the first bot is found shut in a closet.
class LevelTutorialManager : public LevelManager {
public:
    static void Describe(Schema<LevelTutorialManager>& schema);

    void LockCharacterInCloset();
    void CleanupCallback();
    static void SwapPosition(SceneObject& a, SceneObject& b);

    Role tutorialPlayerRole{};

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
