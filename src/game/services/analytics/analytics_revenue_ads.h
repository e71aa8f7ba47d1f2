#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/enum.h"
#include "base/per_run.h"

namespace fennick {

/// What one shown ad earned, and where.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
    std::string AdFormat;
};

/// Names the stores that are kept for each format.
NAMED_ENUM(AdFormat, interstitial, video_rewarded, banner);

/// Reports ad revenue to the analytics and attribution services, whether or not `GameService` has started them.
namespace AnalyticsRevenueAds {

/// Reports one impression to both services.
void SendEvent(const ImpressionData& data);
void SendEventRealtime(const ImpressionData& data);
void SendEventRevenueAttribution(const ImpressionData& data);
/// For an app-open ad that did not come through the mediation.
void SendRevAOA(double rev);
/// Posts the impression, and the identifiers that `Init` fills in, to the publisher's own server if there is one.
void SendEventServer(const ImpressionData& data, AdFormat type);

/// Counts a full-screen ad towards each of the thresholds.
void SendEventAdsInter(const ImpressionData& data);
/// Every `threshold` ads, reports what they earned together. The count and the sum are saved.
void SendEventThreshold(const ImpressionData& data, int threshold);
int GetNumberShowAds(int threshold);
/// Adds to the count.
void SetNumberShowAds(int threshold, int delta);
float GetRevenueCache(int threshold);
void SetRevenueCache(int threshold, float rev);

float GetRevenueCache(AdFormat format);
void SetRevenueCache(AdFormat format, float rev);
/// Now, until a time has been stored.
std::string GetTimeLogin(AdFormat format);
void SetTimeLogin(AdFormat format, std::string_view text);
/// Whether this many days have passed since the start of that day. False for no text, true for an unreadable one.
bool CheckConditionDay(std::string_view text, int maxDays);

/// Fills in the two identifiers, the second on a later frame.
void Init();
/// Answers nothing when the request fails.
void GetAnalyticsInstanceId(CallbackWith<std::optional<std::string>> done);

inline PerRun<std::string> AttributionID;
inline PerRun<std::string> AnalyticsInstanceID;

}  // namespace AnalyticsRevenueAds
}  // namespace fennick
