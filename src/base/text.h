#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fennick {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, whatever the locale; nothing when it is not one.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Text from outside the game, as a log line may hold it: on one line, in valid UTF-8, and telling every byte apart.
/// Line breaks, tabs and backslashes become `\n`, `\r`, `\t` and `\\`; any other control character (NUL among them)
/// becomes `\u{hex}`, and each byte that is not valid UTF-8 `\x` and two hexadecimal digits.
std::string ForLog(std::string_view text);

}  // namespace fennick
