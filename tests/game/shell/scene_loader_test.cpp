/*
 * This test follows the scene loader through single, additive, failing and overlapping loads and
 * compares the addresses of the loaded scenes after each. The loader lives in a resident scene,
 * which has to stay loaded throughout. A shared counter tracks the completion callbacks, which
 * must arrive even for loads that fail or are overtaken.
 */
#include "game/shell/loading/scene_loader.h"

#include "engine/content/content_files.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;

using SceneLoading = GameTest;

std::vector<std::string> LoadedAddresses() {
    std::vector<std::string> addresses;
    for (const Ref<Scene>& scene : Scenes::GetLoaded()) addresses.push_back(scene->address);
    return addresses;
}

TEST_F(SceneLoading, ASingleLoadReplacesWhatTheLoaderLoadedAndNothingElse) {
    for (const std::string name : {"home", "level", "chase"}) ContentFiles::AddYaml("scenes/" + name + ".yaml", "[]");
    const Scene& menu = LoadYaml("{resident: true, objects: [{SceneLoader: }]}");
    const Ref<SceneLoader> loader = SceneLoader::Instance;
    int finished = 0;
    const Callback count(loader, [&] { ++finished; });

    loader->LoadScene({"home"}, true, count);
    loader->LoadScene({"missing"}, false, count);
    // Neither load reports back inside the call. After a frame both have, including the one for an
    // address with no scene.
    EXPECT_EQ(finished, 0);
    RunFrames();
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(LoadedAddresses(), ElementsAre(menu.address, "home"));

    // The level is still on its way when the single load is asked for.
    loader->LoadScene({"level"}, false);
    loader->LoadScene({"chase"}, true);
    RunFrames(2);
    EXPECT_THAT(LoadedAddresses(), ElementsAre(menu.address, "chase"));

    // Of several single loads in one frame, the last stays.
    for (const char* address : {"level", "chase", "home"}) loader->LoadScene({address}, true, count);
    // The count goes from 2 to 5, because the two loads that lose to home still report that they
    // are done. The level and chase loads above were given no callback and add nothing.
    RunFrames(5);
    EXPECT_EQ(finished, 5);
    EXPECT_THAT(LoadedAddresses(), ElementsAre(menu.address, "home"));

    // Unloading removes the loader's own scene and leaves the resident menu, and its callback
    // brings the count to 6.
    loader->UnloadCurrent(count);
    RunFrames();
    EXPECT_EQ(finished, 6);
    EXPECT_THAT(LoadedAddresses(), ElementsAre(menu.address));
}

}  // namespace
}  // namespace fennick
