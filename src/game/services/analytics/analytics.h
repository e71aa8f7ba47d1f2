#pragma once

#include <string>

/// The gameplay events of both modes. One that comes before the analytics service is ready is lost.
namespace fennick::Analytics {

void SetUserProperty(const std::string& key, const std::string& value);
void LogEventByName(const std::string& name);
void LogEventWatchVideo(const std::string& name);

void LogLevelUser(int lvl);
void LogTaskCompleted(const std::string& id);

void LogTapToPlay();
void LogEndGameWin(int lvl);
void LogEndGameLose(int lvl);
void LogCollectCoinLevel1(int value);
void LogTimeWinLevel1(int value);
void LogTimeLoseLevel1(int value);

// Each of these is sent once in an installation's life. The two "first" ones count as the same event, which both
// "second" ones wait for.
void LogFirstLogJoystick();
void LogLevelCollectKeyTheFirst(int lvl);
void LogLevelCollectKeyTheSecond(int lvl);
void LogLevelCollectRainBowTheFirst(int lvl);
void LogLevelCollectRainBowTheSecond(int lvl);

}  // namespace fennick::Analytics
