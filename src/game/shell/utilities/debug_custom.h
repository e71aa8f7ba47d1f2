#pragma once

/// A log that stays silent: a place for a breakpoint or a temporary print.
namespace fennick::DebugCustom {

void Log(const auto&...) {}
void LogError(const auto&...) {}
void LogColor(const auto&...) {}

}  // namespace fennick::DebugCustom
