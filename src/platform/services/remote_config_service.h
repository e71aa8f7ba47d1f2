#pragma once

#include <functional>
#include <map>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"

namespace fennick {

/// How one request ended.
NAMED_ENUM(FetchResult, Completed, Faulted, Cancelled);
NAMED_ENUM(FetchStatus, Success, Failure, Pending);
NAMED_ENUM(FetchFailure, None, Throttled, Error);

/// What the service knows of its last fetch. Times are UTC.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::None;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Tunables from the publisher. Fetched values stay unseen until they are activated; both sets last between runs.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults, const Owner& owner, std::function<void()> done) = 0;
    /// Succeeds without asking the server when the last fetch is younger than `cacheExpiry`.
    virtual void Fetch(TimeSpan cacheExpiry, const Owner& owner, std::function<void(FetchResult)> done) = 0;
    virtual void Activate(const Owner& owner, std::function<void()> done) = 0;
    virtual FetchInfo GetLastFetch() const = 0;

    /// Among the activated values or the defaults.
    virtual bool HasKey(std::string_view key) const = 0;
    /// Empty for an unknown key.
    virtual std::string GetText(std::string_view key) const = 0;
    /// True for "1", "true", "yes" and "on", false for their opposites, in either case; nothing for any other text.
    virtual std::optional<bool> GetBool(std::string_view key) const = 0;
};

}  // namespace fennick
