#include <SDL.h>

#include <cstdlib>

#include "base/error.h"
#include "platform/files.h"

namespace fennick::Files {

std::filesystem::path GetUserDataFolder() {
    // An empty or relative XDG_DATA_HOME means "not set", but the windowing library would then make the folder at the
    // root of the file system.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && !std::filesystem::path(home).is_absolute())
        unsetenv("XDG_DATA_HOME");
    char* made = SDL_GetPrefPath("", "fennick");
    std::filesystem::path folder = std::filesystem::path(made ? made : "").parent_path();
    SDL_free(made);
    if (folder.empty()) throw Error("Fennick cannot make a folder for its save; name one with --data-dir.");
    return folder;
}

void Flush() {}

}  // namespace fennick::Files
