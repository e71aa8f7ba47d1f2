#include <emscripten.h>
#include <emscripten/html5.h>

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <set>

#include "platform/clock.h"
#include "platform/input_snapshot.h"
#include "platform/main_loop.h"
#include "platform/platform.h"
#include "platform/services/local/stand_ins.h"
#include "platform/window.h"

namespace fennick::MainLoop {
namespace {

/// A display's frames come a little early or late. One that comes within this much of the game's next frame counts
/// as on time, so that a display of the game's own rate runs each of its frames, and one of twice the rate every other.
constexpr double kEarlyMilliseconds = 2.5;

// Whether the page is out of sight, or held upright, which the page covers with its card: either is the app's pause.
// clang-format off
EM_JS(bool, IsPageHidden, (), { return document.hidden; });
EM_JS(bool, IsPageUpright, (), { return window.matchMedia("(orientation: portrait)").matches; });
// clang-format on

struct Loop {
    std::function<bool()> frame;
    double frameDue = 0;
    bool paused = false;
    /// What the browser tests read through `fennick_probe`.
    int frames = 0;
    int pauses = 0;
    int resumes = 0;
    size_t mostFingers = 0;
    std::string probe;
    std::string inspected;

    void RunFrame() {
        try {
            const bool goesOn = frame();
            ++frames;
            Count(Platform::Current().GetInput());
            if (goesOn) return;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        emscripten_cancel_main_loop();
    }

    /// Called at each of the display's frames.
    void OnAnimationFrame() {
        const int rate = Platform::Current().GetClock().targetFrameRate;
        const double now = emscripten_get_now();
        if (rate > 0) {
            const double interval = 1000.0 / rate;
            if (now < frameDue - kEarlyMilliseconds) return;
            // Counting from the last due time keeps the rate steady; a late frame is not made up for.
            frameDue = std::max(frameDue + interval, now - interval + kEarlyMilliseconds);
        }
        RunFrame();
    }

    void Count(const InputSnapshot& input) {
        std::set<int> fingers;
        for (const Touch& touch : input.GetTouches()) {
            if (!touch.IsOver() && touch.finger != kMouseFinger) fingers.insert(touch.finger);
        }
        mostFingers = std::max(mostFingers, fingers.size());
    }

    /// Hands a change of the pause to the game. Hiding the page stops its animation frames, so the frame that hears
    /// of it runs at once, and the game has paused (and saved) before the page is gone.
    void UpdatePause() {
        const bool pause = IsPageHidden() || IsPageUpright();
        if (pause == std::exchange(paused, pause)) return;
        Platform::Current().Inject(pause ? WindowEvent{MinimiseEvent{}} : WindowEvent{RestoreEvent{}});
        ++(pause ? pauses : resumes);
        if (pause) RunFrame();
    }
};

std::unique_ptr<Loop> loop;

}  // namespace

void Run(std::function<bool()> frame) {
    loop = std::make_unique<Loop>();
    loop->frame = std::move(frame);
    emscripten_set_visibilitychange_callback(nullptr, false,
                                             [](int, const EmscriptenVisibilityChangeEvent*, void*) -> EM_BOOL {
                                                 loop->UpdatePause();
                                                 return false;
                                             });
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false,
                                   [](int, const EmscriptenUiEvent*, void*) -> EM_BOOL {
                                       loop->UpdatePause();
                                       return false;
                                   });
    loop->UpdatePause();
    emscripten_set_main_loop([] { loop->OnAnimationFrame(); }, 0, false);
}

}  // namespace fennick::MainLoop

/// For the browser tests (tests/web/game.test.mjs): the page's frames, pauses and fingers so far, and whether a
/// full-screen ad holds the game, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fennick_probe() {
    using fennick::MainLoop::loop;
    if (!loop) return "null";
    const fennick::Platform& platform = fennick::Platform::Current();
    loop->probe =
        fmt::format(R"({{"frames": {}, "paused": {}, "minimised": {}, "suspended": {}, "pauses": {}, "resumes": {},)"
                    R"( "mostFingers": {}, "consentShowing": {}, "size": [{}, {}]}})",
                    loop->frames, loop->paused, platform.IsMinimised(), platform.IsSuspended(), loop->pauses,
                    loop->resumes, loop->mostFingers, platform.GetStandIns().consent.IsFormShowing(),
                    platform.GetWindow().GetSize().x, platform.GetWindow().GetSize().y);
    return loop->probe.c_str();
}

/// For the browser tests (tests/web/playthrough.test.mjs): where the object at a scene path stands, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fennick_inspect(const char* path) {
    using fennick::MainLoop::loop;
    if (!loop) return "null";
    const fennick::Platform& platform = fennick::Platform::Current();
    if (!platform.describeObject) return "null";
    loop->inspected = platform.describeObject(path);
    return loop->inspected.c_str();
}
