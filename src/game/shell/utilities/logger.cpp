/*
 * Passes messages and exceptions on to the crash log of whichever services are current at the
 * call.
 */
#include "game/shell/utilities/logger.h"

#include "platform/services/crash_log_service.h"
#include "platform/services/services.h"

namespace fennick::Logger {

void Log(std::string_view message) { Services::Current().crashLog.LogMessage(message); }

void LogError(const std::exception& exception) { Services::Current().crashLog.LogException(exception); }

}  // namespace fennick::Logger
