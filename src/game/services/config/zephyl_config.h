#pragma once

#include <vector>

namespace fennick {

/// What is fixed for a build. Identifiers, links, keys and passwords are settings: see content/settings.jsonc.
namespace ZephylConfig {

inline constexpr char kProductTitle[] = "Fennick";
inline constexpr char kVersion[] = "2.0.3";
inline constexpr int kVersionCode = 20003;
inline constexpr char kDefaultPromotionChannel[] = "default_tamber";

}  // namespace ZephylConfig

/// The interstitial settings of one level.
struct InfoInterAds {
    int Level = 0;
    std::vector<int> Configs;
};

/// The envelope of an answer from the publisher's servers.
template <class T>
struct ServerResponse {
    bool IsSuccess() const { return code == 0; }

    int code = 0;
    T data{};
};

}  // namespace fennick
