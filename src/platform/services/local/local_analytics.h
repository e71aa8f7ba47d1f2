#pragma once

#include "platform/services/analytics_service.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// Writes what it is given to analytics.jsonl in the data folder.
class LocalAnalytics : public AnalyticsService, public StandIn {
public:
    using StandIn::StandIn;

    void CheckDependencies(const Owner& owner, std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(TimeSpan timeout) override { sessionTimeout = timeout; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void RequestInstanceId(const Owner& owner, std::function<void(std::optional<std::string>)> done) override;

    Journal journal{InDataFolder("analytics.jsonl")};
    bool collecting = true;
    TimeSpan sessionTimeout{};

    /// Outcomes that a test can set. `broken` makes the check and user properties raise, and the instance id fail.
    DependencyStatus dependencies = DependencyStatus::Available;
    bool broken = false;
};

}  // namespace fennick
