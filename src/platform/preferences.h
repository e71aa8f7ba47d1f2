#pragma once

#include <string>
#include <string_view>

/// The player's save: ints, floats and texts by key. Reads come from memory and each write is stored at once.
/// A key that is missing, or that holds another type, reads as the fallback.
namespace fennick::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace fennick::Preferences
