#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "platform/main_loop.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

PixelSize ParseSize(const std::string& text) {
    constexpr int kLargestSide = 16384;
    const auto sides = Split(text, 'x');
    const int width = sides.size() == 2 ? ParseInt(sides[0]).value_or(0) : 0;
    const int height = sides.size() == 2 ? ParseInt(sides[1]).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a width and a height, as in 1280x720");
    }
    return {width, height};
}

/// A run of the game, from its first scene to the window's close.
struct Game {
    explicit Game(const PlatformOptions& options) : platform(options), engine(platform) {
        Scenes::Load(0, LoadMode::Single);
    }

    bool RunFrame() {
        if (platform.IsQuitRequested()) return false;
        engine.RunFrame(true);
        if (!platform.IsMinimised()) platform.GetWindow().Present();
        return true;
    }

    Platform platform;
    Engine engine;
};

void Play(const PlatformOptions& options) {
    // In a browser `Run` returns before the first frame, and the game lives on in the loop.
    MainLoop::Run([game = std::make_shared<Game>(options)] { return game->RunFrame(); });
}

}  // namespace
}  // namespace fennick

int main(int argc, char** argv) {
    // An error ends the run with its sentence, not with an abort, wherever it comes from.
    try {
        fennick::PlatformOptions options;
#ifdef __EMSCRIPTEN__
        // Where the page's content package is mounted (cmake/web_page.cmake).
        options.contentFolder = "/content";
#endif
        CLI::App app("Fennick: a cat, a house and a family to prank.", "./play");
        app.add_option("--data-dir", options.dataFolder, "Where the save goes (default: your data folder)")
            ->type_name("DIR");
        app.add_option_function<std::string>(
               "--size", [&](const std::string& text) { options.windowSize = fennick::ParseSize(text); },
               "The window's size (default: 1280x720; smaller in the same shape on a smaller screen)")
            ->type_name("WxH");
        app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        CLI11_PARSE(app, argc, argv);
        fennick::Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
