#include "platform/services/service_settings.h"

#include <map>

#include "base/log.h"
#include "base/text.h"
#include "platform/services/json_file.h"

namespace fennick {
namespace {

const std::map<std::string, std::string ServiceSettings::*> kFields = {
    {"packageId", &ServiceSettings::packageId},
    {"storeLink", &ServiceSettings::storeLink},
    {"iosStoreId", &ServiceSettings::iosStoreId},
    {"moreGamesLink", &ServiceSettings::moreGamesLink},
    {"promotionHost", &ServiceSettings::promotionHost},
    {"revenueReportAddress", &ServiceSettings::revenueReportAddress},
    {"interstitialAdUnitId", &ServiceSettings::interstitialAdUnitId},
    {"rewardedAdUnitId", &ServiceSettings::rewardedAdUnitId},
    {"rewardedInterstitialAdUnitId", &ServiceSettings::rewardedInterstitialAdUnitId},
    {"appOpenAdUnitId", &ServiceSettings::appOpenAdUnitId},
    {"bannerAdUnitId", &ServiceSettings::bannerAdUnitId},
    {"mediumRectangleAdUnitId", &ServiceSettings::mediumRectangleAdUnitId},
    {"mediationSdkKey", &ServiceSettings::mediationSdkKey},
    {"attributionDeveloperKey", &ServiceSettings::attributionDeveloperKey},
    {"keyStorePath", &ServiceSettings::keyStorePath},
    {"keyStorePassword", &ServiceSettings::keyStorePassword},
    {"keyAlias", &ServiceSettings::keyAlias},
    {"keyAliasPassword", &ServiceSettings::keyAliasPassword},
};

}  // namespace

void ServiceSettings::Overlay(const std::filesystem::path& file) {
    const Json settings = ReadJsonObject(file).value_or(Json::object());
    for (const auto& [name, value] : settings.items()) {
        const auto field = kFields.find(name);
        if (field == kFields.end()) {
            Log::Error("{}: there is no setting \"{}\"", file.string(), ForLog(name));
        } else if (!value.is_string()) {
            Log::Error("{}: \"{}\" must be a text in quotes", file.string(), ForLog(name));
        } else {
            this->*field->second = value.get<std::string>();
        }
    }
}

}  // namespace fennick
