#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fennick::Files {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder if need be: a reader sees the old bytes or the new, never a part.
/// A failure is logged, leaves the old file whole and returns false.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// This user's folder for the game's save.
std::filesystem::path GetUserDataFolder();
/// Hands what changed in the data folder since the last call to the storage that outlives the run. Called at the start
/// of each frame. On the desktop the disk already has each write; in a browser the folder lives in memory and goes to
/// the browser's storage, whole, one write at a time.
void Flush();
/// The nearest "content" folder at or above the executable.
std::filesystem::path FindContentFolder();

}  // namespace fennick::Files
