#pragma once

#include <exception>
#include <string_view>

namespace fennick {

/// The notes that go with a crash report.
class CrashLogService {
public:
    virtual ~CrashLogService() = default;

    virtual void LogMessage(std::string_view message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

}  // namespace fennick
