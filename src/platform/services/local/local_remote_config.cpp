#include "platform/services/local/local_remote_config.h"

#include "platform/files.h"
#include "platform/services/json_file.h"

namespace fennick {
namespace {

constexpr std::chrono::minutes kThrottleTime{30};

/// A value that is not a text is served as its JSON: 60 as "60", true as "true".
RemoteConfigService::Values ToValues(const Json& object) {
    RemoteConfigService::Values values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : ToJsonText(value);
    }
    return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Platform& platform) : StandIn(platform) {
    Json cache = ReadJsonObject(InDataFolder(kCacheFile)).value_or(Json::object());
    fetched = ToValues(cache["fetched"]);
    activated = ToValues(cache["activated"]);
    lastFetch.fetchTime = DateTime::Parse(ToValues(cache)["fetchTime"]).value_or(DateTime());
}

void LocalRemoteConfig::SetDefaults(Values given, const Owner& owner, std::function<void()> done) {
    Later(this, [this, given = std::move(given)] { defaults = given; });
    Later(owner, std::move(done));
}

void LocalRemoteConfig::Fetch(TimeSpan cacheExpiry, const Owner& owner, std::function<void(FetchResult)> done) {
    lastFetch.status = FetchStatus::Pending;
    lastFetch.failure = FetchFailure::None;
    Later(owner, [this, cacheExpiry, done = std::move(done)] {
        const TimeSpan age = GetUtcNow() - lastFetch.fetchTime;
        const bool cached = age >= TimeSpan::zero() && age < cacheExpiry;
        const FetchResult result = cached ? FetchResult::Completed : AskServer();
        if (result == FetchResult::Completed) lastFetch.status = FetchStatus::Success;
        done(result);
    });
}

FetchResult LocalRemoteConfig::AskServer() {
    if (outcome == Outcome::Cancelled) return FetchResult::Cancelled;
    if (outcome == Outcome::Error || !IsOnline()) return Fail(FetchFailure::Error);
    if (outcome == Outcome::Throttled) {
        lastFetch.throttledUntil = GetUtcNow() + kThrottleTime;
        return Fail(FetchFailure::Throttled);
    }
    const std::optional<Json> served = ReadJsonObject(InDataFolder(kServerFile));
    if (!served) return Fail(FetchFailure::Error);

    fetched = ToValues(*served);
    lastFetch.fetchTime = GetUtcNow();
    SaveCache();
    return FetchResult::Completed;
}

FetchResult LocalRemoteConfig::Fail(FetchFailure failure) {
    lastFetch.status = FetchStatus::Failure;
    lastFetch.failure = failure;
    return FetchResult::Faulted;
}

void LocalRemoteConfig::Activate(const Owner& owner, std::function<void()> done) {
    Later(this, [this] {
        if (std::exchange(activated, fetched) != fetched) SaveCache();
    });
    Later(owner, std::move(done));
}

std::string LocalRemoteConfig::GetText(std::string_view key) const {
    for (const Values* values : {&activated, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

std::optional<bool> LocalRemoteConfig::GetBool(std::string_view key) const {
    std::string text = GetText(key);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
    if (text == "0" || text == "false" || text == "no" || text == "off") return false;
    return std::nullopt;
}

void LocalRemoteConfig::Publish(const Values& values) const {
    Files::Write(InDataFolder(kServerFile), ToJsonText(Json(values)));
}

void LocalRemoteConfig::SaveCache() const {
    const Json cache = {{"fetchTime", lastFetch.fetchTime.ToString()}, {"fetched", fetched}, {"activated", activated}};
    Files::Write(InDataFolder(kCacheFile), ToJsonText(cache));
}

}  // namespace fennick
