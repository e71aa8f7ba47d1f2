#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace fennick {

using Json = nlohmann::ordered_json;

/// A missing file reads as an empty object, and comments are allowed. A file that holds anything but an object reads
/// as nothing, and is logged by line only, since it may hold keys.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file);

/// On one line. Bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Json& value);

}  // namespace fennick
