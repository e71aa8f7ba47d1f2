/*
 * Finds and reads content by its relative path. A text held in memory wins over the disk, and
 * among folders the one added last wins. ReadYaml keeps each parsed tree for the run, and the
 * other functions share that state.
 */
#include "engine/content/content_files.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "base/per_run.h"

namespace fennick::ContentFiles {
namespace {

namespace fs = std::filesystem;

struct Library {
    // Highest precedence first, so Search can stop at its first match.
    std::vector<fs::path> folders;
    std::map<std::string, std::string> inMemory;
    // A map leaves its elements in place as it grows, so the references from ReadYaml stay valid.
    std::map<std::string, ContentNode> parsed;
};

PerRun<Library> library;

std::optional<fs::path> Search(const std::string& path) {
    for (const fs::path& folder : library->folders) {
        // With an error code, a missing folder counts as no match and does not throw.
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

}  // namespace

void AddFolder(const fs::path& folder) { library->folders.insert(library->folders.begin(), folder); }

void AddYaml(const std::string& path, std::string yaml) {
    // The parsed tree is what ReadYaml returns, so a text added after it would go unnoticed.
    if (WasRead(path)) throw Error("{} has already been read", path);
    library->inMemory[path] = std::move(yaml);
}

bool Exists(const std::string& path) { return library->inMemory.contains(path) || Search(path); }

// Looks on disk only: a path known just from AddYaml raises the error.
fs::path Locate(const std::string& path) {
    const auto found = Search(path);
    if (!found) throw Error("there is no file {}", path);
    return *found;
}

std::string ReadBytes(const std::string& path) {
    if (const auto found = library->inMemory.find(path); found != library->inMemory.end()) return found->second;
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw Error("cannot read {}", path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

const ContentNode& ReadYaml(const std::string& path) {
    // A parse that throws stores nothing, so the next call tries again.
    if (!WasRead(path)) library->parsed.emplace(path, ContentNode::Parse(ReadBytes(path), path));
    return library->parsed.at(path);
}

bool WasRead(const std::string& path) { return library->parsed.contains(path); }

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::set<std::string> addresses;
    for (const fs::path& root : library->folders) {
        std::error_code missing;
        // A root without this folder yields an empty range, since the error code takes the
        // failure.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            // The set sorts, and merges a file that several roots hold into one address.
            addresses.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {addresses.begin(), addresses.end()};
}

}  // namespace fennick::ContentFiles
