#pragma once

#include <exception>
#include <string_view>

/// Notes for the crash reporter, which keeps no warnings.
namespace fennick::Logger {

void Log(std::string_view message);
void LogError(const std::exception& exception);
inline void LogWarning(std::string_view /*message*/) {}

}  // namespace fennick::Logger
