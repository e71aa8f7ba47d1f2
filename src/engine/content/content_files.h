#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content_node.h"

/// The files of the game's content, by their paths below a content folder, such as "scenes/splash.yaml".
namespace fennick::ContentFiles {

/// A later folder's files hide an earlier one's.
void AddFolder(const std::filesystem::path& folder);
/// Adds a YAML file that exists only in memory, for a test's small fixtures.
void AddYaml(const std::string& path, std::string yaml);

bool Exists(const std::string& path);
/// Where the file is on disk. Raises an error that names it when there is none.
std::filesystem::path Locate(const std::string& path);
std::string ReadBytes(const std::string& path);
/// Parsed once; the result lasts for the run.
const ContentNode& ReadYaml(const std::string& path);
bool WasRead(const std::string& path);

/// The addresses of all such files below a folder, sorted: List("models", ".glb") holds "props/vase".
std::vector<std::string> List(const std::string& folder, const std::string& extension);

}  // namespace fennick::ContentFiles
