/*
 * Builds a platform and an engine for each test over a temporary data folder and advances them
 * frame by frame on a fixed clock. The constructor installs the log sink before it calls Restart,
 * so lines from start-up are collected too; the destructor stops the engine before it gives the
 * old sink back and deletes the folder. Restart replaces the engine and platform while the
 * options, the collected log and the folder stay, which is how a test can come back to its own
 * save.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "base/text.h"
#include "engine/content/content_files.h"
#include "engine/scene/engine.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace fennick {
namespace {

const std::filesystem::path kSourceFolder = FENNICK_SOURCE_DIR;

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "fennick-test-XXXXXX";
    // mkdtemp writes the unique ending over the six X's in place, so the name has to be a string
    // that can be changed.
    if (!mkdtemp(name.data())) throw Error("cannot make {}", name);
    return name;
}

/// FENNICK_SEED tries a play-through with other luck.
std::uint32_t ChooseSeed() {
    const char* text = std::getenv("FENNICK_SEED");
    return text ? ParseInt(text).value_or(1) : 1;
}

// Rounds to the nearest whole frame, so a time under half a frame runs none.
int FramesIn(float seconds) { return RoundToInt(seconds / Clock::kFixedFrameSeconds); }

}  // namespace

GameTest::GameTest()
    : options{.dataFolder = MakeTemporaryFolder(),
              .contentFolder = kSourceFolder / "content",
              .windowless = true,
              .fixedClock = true,
              .seed = ChooseSeed()} {
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (level != LogLevel::Fault) return;
        // An expected fault leaves the sink here, before it could be recorded as a failure.
        if (expectedFaults) return expectedFaults->push_back(log.back());
        ADD_FAILURE() << "An error escaped a callback: " << line;
    });
    Restart();
}

GameTest::~GameTest() {
    Stop();
    Log::SetSink(previousSink);
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void GameTest::StartGame() {
    Scenes::Load(0, LoadMode::Single);
    RunFrames();
}

void GameTest::Stop() {
    // The engine was built on a reference to the platform, so it has to go first.
    engine.reset();
    platform.reset();
}

void GameTest::Restart() {
    Stop();
    platform = std::make_unique<Platform>(options);
    engine = std::make_unique<Engine>(*platform);
    ContentFiles::AddFolder(kSourceFolder / "tests/content");
}

Scene& GameTest::LoadScene(const std::string& address) { return Scenes::LoadNow(address, LoadMode::Additive); }

Scene& GameTest::LoadYaml(const std::string& yaml) {
    // The counter gives each fixture an address of its own, so one test can load several.
    const std::string address = fmt::format("fixture{}", ++sceneCount);
    ContentFiles::AddYaml("scenes/" + address + ".yaml", yaml);
    return LoadScene(address);
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(false);
}

void GameTest::RunSeconds(float realSeconds) { RunFrames(FramesIn(realSeconds)); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (int left = FramesIn(realSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

Ref<SceneObject> GameTest::ObjectAt(const std::string& path) const {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    if (!object) throw Error("there is no object {}", path);
    return object;
}

FramePixels GameTest::Capture() {
    engine->Draw();
    return platform->GetWindow().ReadFrame();
}

void GameTest::Screenshot(const std::string& name) {
    const std::filesystem::path file = kSourceFolder / "build/screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(Capture().SavePng(file)) << file;
}

int GameTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(log, [text](auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> GameTest::CollectFaults(const std::function<void()>& work) {
    std::vector<std::string> faults;
    expectedFaults = &faults;
    // This macro catches what `work` throws, so the pointer to the local list is cleared before
    // the list goes out of scope.
    EXPECT_NO_THROW(work());
    expectedFaults = nullptr;
    return faults;
}

}  // namespace fennick
