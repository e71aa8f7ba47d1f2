#include "cold_start.h"

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace fennick {

void ColdStart::RunFirstFrame(const std::filesystem::path& dataFolder) {
    Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault) fmt::print(stderr, "{}\n", line);
    });
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform platform({.dataFolder = dataFolder});
    Engine engine(platform);
    const SceneRequest splash = Scenes::Load(0, LoadMode::Single);
    engine.RunFrame(true);
    glFinish();
    if (!splash.GetScene()) throw Error("the first frame did not show the splash");
    std::putchar('\n');
    std::fflush(stdout);
}

ColdStart::ColdStart(const std::filesystem::path& dataFolder) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("cannot make a pipe");
    // Copying this process's memory map, as `fork` does, would count against the game.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {"/proc/self/exe", kOption, dataFolder.c_str(), nullptr};
    if (posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        process = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output = ends[0];
}

ColdStart::~ColdStart() {
    if (process > 0) waitpid(process, nullptr, 0);
    close(output);
}

void ColdStart::WaitForFirstFrame() const {
    if (char mark = 0; read(output, &mark, 1) != 1) throw Error("the game did not reach its first frame");
}

}  // namespace fennick
