#pragma once

#include <filesystem>
#include <string>

namespace fennick {

/// The publisher's identifiers, addresses and keys. content/settings.jsonc says what each is for.
struct ServiceSettings {
    static constexpr const char* kFileName = "settings.jsonc";

    /// Takes whichever settings the file names; it need not exist. Mistakes are logged, but never a value.
    void Overlay(const std::filesystem::path& file);

    std::string packageId;
    std::string storeLink;
    std::string iosStoreId;
    std::string moreGamesLink;
    std::string promotionHost;
    std::string revenueReportAddress;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string appOpenAdUnitId;
    std::string bannerAdUnitId;
    std::string mediumRectangleAdUnitId;

    std::string mediationSdkKey;
    std::string attributionDeveloperKey;
    std::string keyStorePath;
    std::string keyStorePassword;
    std::string keyAlias;
    std::string keyAliasPassword;
};

}  // namespace fennick
