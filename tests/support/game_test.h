#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace fennick {

class Engine;
struct FramePixels;

/// Runs the real engine and content with no window, on a fixed clock and seed, with an empty save of its own.
/// Files in tests/content join the game's. An error that escapes a callback fails the test.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// Starts the shipped game from its splash. To prepare a save, write the preferences first.
    void StartGame();
    /// Ends this run and begins another on the same save, with no scene loaded. `options` may be changed first.
    void Restart();

    /// Loads a scene additively, up to its creation hooks. Content mistakes are raised.
    Scene& LoadScene(const std::string& address);
    /// The same for a scene written in the test.
    Scene& LoadYaml(const std::string& yaml);

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// The object at a path from any scene's roots. Raises an error when there is none.
    Ref<SceneObject> ObjectAt(const std::string& path) const;
    template <class T>
    Ref<T> At(const std::string& path) const {
        return ObjectAt(path)->Find<T>();
    }

    /// Draws the game as it stands.
    FramePixels Capture();
    /// Saves that picture as build/screenshots/<name>.png.
    void Screenshot(const std::string& name);

    /// How many lines of the log hold this text.
    int CountLogged(std::string_view text) const;
    /// Runs `work`, and returns the errors that escaped callbacks meanwhile in place of failing on them.
    std::vector<std::string> CollectFaults(const std::function<void()>& work);

    PlatformOptions options;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;

private:
    void Stop();

    std::vector<std::string>* expectedFaults = nullptr;
    LogSink previousSink;
    int sceneCount = 0;
};

}  // namespace fennick
