/*
 * These tests check how a singleton component comes into being, from a template on demand or from
 * a scene, and that the first instance stays the only one.
 */
#include "game/shell/singleton.h"

#include "engine/content/content_files.h"
#include "engine/scene/schema.h"
#include "support/game_test.h"

namespace fennick {
namespace {

struct Butler : Singleton<Butler> {
    static constexpr SingletonAttribute kSingleton{"staff/butler", true};
};
CONTENT_TYPE(Butler);

using Singletons = GameTest;

TEST_F(Singletons, AreMadeFromTheirTemplateOnlyWhenThereIsOne) {
    EXPECT_FALSE(Butler::GetInstance() || Butler::IsInstantiated());
    ContentFiles::AddYaml("templates/staff/butler.yaml", "Butler:");
    EXPECT_EQ(Butler::GetInstance()->Object().name, "Butler");
    Butler::GetInstance()->Object().DestroyNow();
    EXPECT_FALSE(Butler::IsInstantiated());
}

TEST_F(Singletons, TheFirstOneOutlivesItsSceneAndLaterCopies) {
    LoadYaml("[{name: First, Butler: }]");
    const Ref<Butler> first = Butler::GetInstance();
    ContentFiles::AddYaml("scenes/next.yaml", "[{name: Second, Butler: }]");
    // A single load would normally take First away with its scene. The instance must survive it,
    // and the scene's own Second must be gone after the frame.
    Scenes::Load("next", LoadMode::Single);
    RunFrames();
    EXPECT_FALSE(Scenes::FindObject("Second"));
    EXPECT_TRUE(first && Butler::GetInstance() == first);
}

}  // namespace
}  // namespace fennick
