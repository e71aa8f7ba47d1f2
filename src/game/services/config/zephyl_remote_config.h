#pragma once

#include <string>
#include <string_view>

#include "platform/services/remote_config_service.h"

/// Tunables that can change without a new build. Each read passes its own default, which holds until the service is
/// ready and knows the key, and also when the value is not of the type asked for.
namespace fennick::ZephylRemoteConfig {

void RemoteConfigServiceInit();
/// Asks for fresh values, and goes on with `FetchComplete`.
void FetchData();
void FetchComplete(FetchResult fetchTask);

std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);
int GetIntConfig(std::string_view key, int defaultValue);

// A second set of values, which come from the save or from `OnLoadConfig` and never from the service.
std::string LocalStringConfig(std::string_view key, std::string_view defaultValue);
int LocalIntConfig(std::string_view key, int defaultVal);
float LocalFloatConfig(std::string_view key, float defaultVal);
bool LocalBoolConfig(std::string_view key, bool defaultVal);
void OnLoadConfig(const std::optional<RemoteConfigService::Values>& Data);

void DebugLog(std::string_view s);

}  // namespace fennick::ZephylRemoteConfig
