#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/vibrator.h"

// The desktop's side of `Device`: SDL's haptics and browser, and the desktop's file choosers.
namespace fennick {
namespace {

/// The desktop's own file choosers, each with the arguments that ask it for one picture file.
const std::vector<std::vector<std::string>> kPictureDialogs = {
    {"zenity", "--file-selection", "--title=Choose a picture", "--file-filter=Pictures | *.png *.jpg *.jpeg"},
    {"kdialog", "--title", "Choose a picture", "--getopenfilename", ".", "*.png *.jpg *.jpeg"},
};

bool IsOnPath(const std::string& program) {
    const char* const path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t colon = std::min(rest.find(':'), rest.size());
        const std::filesystem::path folder(rest.substr(0, colon));
        if (!folder.empty() && access((folder / program).c_str(), X_OK) == 0) return true;
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return false;
}

/// Runs the dialog, with no shell between, and reads the file that it prints. Nothing when it is cancelled.
std::optional<std::filesystem::path> RunDialog(const std::vector<std::string>& arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string printed;
    if (failure == 0) {
        std::array<char, 512> chunk{};
        for (ssize_t count; (count = read(pipeEnds[0], chunk.data(), chunk.size())) > 0 && printed.size() < 8192;) {
            printed.append(chunk.data(), count);
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
    if (printed.empty() || printed.find('\n') != std::string::npos) return std::nullopt;
    return std::filesystem::path(std::u8string(printed.begin(), printed.end()));
}

}  // namespace

Device::Vibrator::Vibrator() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    canRumble = haptic && SDL_HapticRumbleInit(haptic) == 0;
}

Device::Vibrator::~Vibrator() {
    if (haptic) SDL_HapticClose(haptic);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Device::Vibrator::Play(int milliseconds) const {
    if (canRumble) SDL_HapticRumblePlay(haptic, 1, milliseconds);
}

bool Device::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", ForLog(address), SDL_GetError());
    return false;
}

PictureAsking Device::PickPicture(const Owner& owner,
                                  std::function<void(std::optional<std::filesystem::path>)> chosen) {
    const int number = ++pickNumber;
    const auto dialog = muted ? kPictureDialogs.end()
                              : std::ranges::find_if(kPictureDialogs, [](const auto& it) { return IsOnPath(it[0]); });
    const PictureAsking asking = dialog == kPictureDialogs.end() ? PictureAsking::Drop : PictureAsking::Dialog;
    picking = Picking{asking, owner.lifeline, std::move(chosen), number};
    if (asking == PictureAsking::Drop) {
        Log::Info("Waiting for a picture to be dropped onto the window");
        return asking;
    }
    auto answer = Platform::Current().GetCompletions().Expect<std::optional<std::filesystem::path>>(
        owner, [this, number](std::optional<std::filesystem::path> file) {
            if (!picking || picking->number != number) return;
            const auto callback = std::move(picking->chosen);
            picking.reset();
            callback(std::move(file));
        });
    // The dialog holds its own thread until the player answers it; a game that quits first does not wait for it.
    std::thread([arguments = *dialog, answer = std::move(answer)] { answer(RunDialog(arguments)); }).detach();
    return asking;
}

}  // namespace fennick
