#pragma once

#include "platform/services/local/stand_in.h"
#include "platform/services/remote_config_service.h"

namespace fennick {

/// Fetches from a JSON object in the data folder, which plays the server; without that file there are no values.
class LocalRemoteConfig : public RemoteConfigService, public StandIn {
public:
    static constexpr const char* kServerFile = "remote_config.json";
    /// Holds the fetched and the activated values between runs.
    static constexpr const char* kCacheFile = "remote_config_cache.json";

    enum class Outcome { Success, Error, Throttled, Cancelled };

    explicit LocalRemoteConfig(Platform& platform);

    void SetDefaults(Values given, const Owner& owner, std::function<void()> done) override;
    void Fetch(TimeSpan cacheExpiry, const Owner& owner, std::function<void(FetchResult)> done) override;
    void Activate(const Owner& owner, std::function<void()> done) override;
    FetchInfo GetLastFetch() const override { return lastFetch; }
    bool HasKey(std::string_view key) const override { return activated.contains(key) || defaults.contains(key); }
    std::string GetText(std::string_view key) const override;
    std::optional<bool> GetBool(std::string_view key) const override;

    /// Writes the server's file.
    void Publish(const Values& values) const;

    /// How a fetch that reaches past the cache ends. It also fails while offline. A cancelled one stays pending.
    Outcome outcome = Outcome::Success;

private:
    FetchResult AskServer();
    FetchResult Fail(FetchFailure failure);
    void SaveCache() const;

    Values defaults;
    Values fetched;
    Values activated;
    FetchInfo lastFetch;
};

}  // namespace fennick
