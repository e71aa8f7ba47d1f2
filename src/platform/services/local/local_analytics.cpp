/*
 * Records events and user properties in a journal while collection is on, and answers the two
 * requests through `Later`. What arrives while collection is off is dropped, not kept for later.
 */
#include "platform/services/local/local_analytics.h"

#include "base/error.h"

namespace fennick {

void LocalAnalytics::CheckDependencies(const Owner& owner, std::function<void(DependencyStatus)> done) {
    // Raised at once to the caller, and `done` is then never called.
    if (broken) throw Error("the analytics service could not start its check");
    Later(owner, [this, done = std::move(done)] { done(dependencies); });
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (broken) throw Error("the analytics service refused a user property");
    if (collecting) journal.Add(GetUtcNow(), {"userProperty", name, {{"value", value}}});
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (collecting) journal.Add(GetUtcNow(), {"event", name, parameters});
}

void LocalAnalytics::RequestInstanceId(const Owner& owner, std::function<void(std::optional<std::string>)> done) {
    Later(owner, [this, done = std::move(done)] {
        // `broken` is read when the answer is given, not when it is asked for.
        done(broken ? std::nullopt : std::optional(GetLastingId("analytics_id.txt")));
    });
}

}  // namespace fennick
