#include "platform/files.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "base/error.h"
#include "base/log.h"

namespace fennick::Files {
namespace {

namespace fs = std::filesystem;

fs::path TakePath(char* fromSdl) {
    const fs::path path = fromSdl ? fromSdl : "";
    SDL_free(fromSdl);
    return path.parent_path();
}

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    if (WriteAndSync(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;

    Log::Error("Could not write {}: {}", file.string(), std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
}

fs::path FindContentFolder() {
    for (fs::path folder = TakePath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code ignored;
        if (fs::is_directory(folder / "content", ignored)) return folder / "content";
    }
    throw Error("Fennick cannot find its content folder.");
}

}  // namespace fennick::Files
