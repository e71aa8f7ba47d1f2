#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace fennick {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, whatever the locale; nothing when it is not one.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace fennick
