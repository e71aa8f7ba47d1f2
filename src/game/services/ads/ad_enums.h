#pragma once

#include "base/enum.h"

namespace fennick {

namespace AdEnums {

/// The kind of ad that a request is for. The last two are never acted on.
enum class ShowType { NO_AD, INTERSTITIAL, VIDEO_REWARD, BANNER, INTERSTITIAL_REWARD };

}  // namespace AdEnums

/// Which way a request for a rewarded ad went. The reward itself comes later.
NAMED_ENUM(RewardAdStatus, NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward);

}  // namespace fennick
