#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace fennick {

/// The switch between the house and the chase levels. The save keeps its place, so a launch resumes the same mode.
class FennickGameManager : public Component {
public:
    NESTED_NAMED_ENUM(GameMode, Fennick, PetChase);

    static inline Ref<FennickGameManager> Instance;

    static void Describe(Schema<FennickGameManager>& schema);

    static GameMode GetCurrentGamemode();
    static void SetCurrentGamemode(GameMode mode);
    /// An index into the `ChaseLevelData`.
    static int GetCurrentChaseLevel();
    static void SetCurrentChaseLevel(int index);

    /// Loads the stored mode's scene afresh, in place of whatever is being played.
    void LoadLevel();
    void LoadChaseLevel();

private:
    void OnCreate() override { Instance = this; }

    SceneAddress fennickScene;
    SceneAddress chaseScene;
};

}  // namespace fennick
