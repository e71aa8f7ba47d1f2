#pragma once

#include <functional>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"
#include "platform/services/event_parameter.h"

namespace fennick {

NAMED_ENUM(DependencyStatus, Available, Disabled, Missing, OutOfDate);

/// Takes named events and user properties.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Checks, and mends if it can, what this service and remote configuration need of the device. Raises an `Error`
    /// when the check cannot start.
    virtual void CheckDependencies(const Owner& owner, std::function<void(DependencyStatus)> done) = 0;
    /// On until it is turned off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    /// Answers nothing when the request fails.
    virtual void RequestInstanceId(const Owner& owner, std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace fennick
