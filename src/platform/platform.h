#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/window_event.h"

namespace fennick {

class Clock;
class Completions;
class Device;
class InputSnapshot;
class LogFile;
class PreferenceStore;
class Window;
struct StandIns;

/// How one run of the game meets the machine.
struct PlatformOptions {
    /// Where the save and the logs go. Empty: the user's data folder.
    std::filesystem::path dataFolder;
    /// Empty: the nearest "content" folder at or above the executable.
    std::filesystem::path contentFolder;
    PixelSize windowSize{1280, 720};
    bool fullscreen = false;
    /// No window opens, no link opens and nothing vibrates; input comes from `Platform::Inject` only.
    bool windowless = false;
    /// Every frame lasts 1/60 s and nothing waits.
    bool fixedClock = false;
    /// For `Random`. Without one, each run differs.
    std::optional<std::uint32_t> seed;
};

/// Everything that the game asks of the machine. There is one for each run, and one at a time.
class Platform : public Tracked {
public:
    /// Raises an `Error` of one plain sentence when the window cannot open. From here on the log goes to the data
    /// folder's `LogFile`.
    explicit Platform(PlatformOptions given);
    ~Platform() override;

    /// Raises an `Error` between runs.
    static Platform& Current();

    /// Starts a frame: waits until it is due, takes the input snapshot, raises the life-cycle events and runs the
    /// completions. It is called while the game is suspended too.
    void Poll();
    /// Hands an event to the next `Poll`, exactly as if the window had reported it.
    void Inject(WindowEvent event) { injected.push_back(std::move(event)); }

    bool IsMinimised() const { return minimised; }
    /// The game's frames do not run: it is minimised, or under a full-screen ad.
    bool IsSuspended() const;
    bool IsQuitRequested() const { return quitRequested; }

    const std::filesystem::path& GetDataFolder() const { return options.dataFolder; }
    const std::filesystem::path& GetContentFolder() const { return options.contentFolder; }
    const PlatformOptions& GetOptions() const { return options; }
    Clock& GetClock() const { return *clock; }
    Window& GetWindow() const { return *window; }
    const InputSnapshot& GetInput() const { return *input; }
    Completions& GetCompletions() const { return *completions; }
    Device& GetDevice() const { return *device; }
    PreferenceStore& GetPreferenceStore() const { return *preferences; }
    StandIns& GetStandIns() const { return *standIns; }

    /// For the browser tests, which cannot reach into the game: where the object at a scene path stands, as JSON, or
    /// "null". The engine answers it while it runs; only the web's main loop asks (platform/main_loop_web.cpp).
    std::function<std::string(std::string_view path)> describeObject;

    /// Raised on being minimised and restored, and at no other time.
    Event<> onPause;
    Event<> onResume;
    Event<> onQuitRequested;

private:
    void Handle(const WindowEvent& event);

    PlatformOptions options;
    /// Made first and gone last, so that it holds every line of the run.
    std::unique_ptr<LogFile> logFile;
    std::unique_ptr<Window> window;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<InputSnapshot> input;
    std::unique_ptr<Completions> completions;
    std::unique_ptr<Device> device;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<StandIns> standIns;
    std::vector<WindowEvent> injected;
    bool minimised = false;
    bool quitRequested = false;
};

}  // namespace fennick
