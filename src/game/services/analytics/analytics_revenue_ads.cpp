/*
 * Passes what each ad earned to analytics, attribution and an optional server. Single impressions
 * go out at once, while `SendEventAdsInter` also gathers them into batches whose counts and sums
 * live in the preferences and so carry on after a restart. `Init` supplies the identifiers that
 * the server report includes. The stores by format and the day check are helpers for callers that
 * keep their own schedule.
 */
#include "game/services/analytics/analytics_revenue_ads.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick::AnalyticsRevenueAds {
namespace {

// Each threshold has its own count and sum, saved under keys that contain the number. A changed
// number therefore starts from a fresh store.
constexpr int kThresholds[] = {3, 5, 10};
constexpr char kCurrency[] = "USD";

// The value is separate from `data.Revenue` so that a batch can report its sum. The other fields
// then describe only the batch's last ad.
EventParameters DescribeImpression(const ImpressionData& data, double value) {
    return {{"ad_platform", Services::Current().ads.GetName()},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", kCurrency},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

std::string CountKey(int threshold) { return fmt::format("NumberShowAdsThre{}", threshold); }

// Serves both kinds of store: threshold 5 gives `revenueAd5`, and a format puts its name in the
// same place. Renaming a format would leave its saved sum behind.
std::string RevenueKey(auto thresholdOrFormat) { return fmt::format("revenueAd{}", thresholdOrFormat); }

std::string LoginKey(AdFormat format) { return fmt::format("time_login_check_rev{}", format); }

}  // namespace

void SendEvent(const ImpressionData& data) {
    SendEventRealtime(data);
    SendEventRevenueAttribution(data);
}

// The same parameters go out under two event names, so adding up both would count the revenue
// twice.
void SendEventRealtime(const ImpressionData& data) {
    const EventParameters parameters = DescribeImpression(data, data.Revenue);
    Services::Current().analytics.LogEvent("ad_impression_zephyl", parameters);
    Services::Current().analytics.LogEvent("ad_impression", parameters);
}

void SendEventRevenueAttribution(const ImpressionData& data) {
    const EventParameters parameters = {{"country", data.CountryCode},
                                        {"ad_unit", data.AdUnitIdentifier},
                                        {"ad_type", data.AdFormat},
                                        {"placement", data.Placement}};
    Services::Current().attribution.LogAdRevenue(
        {data.NetworkName, MediationNetwork::AdMediation, data.Revenue, kCurrency, parameters});
}

void SendRevAOA(double rev) {
    Services::Current().attribution.LogAdRevenue({"appopenads", MediationNetwork::MobileAds, rev, kCurrency});
}

void SendEventServer(const ImpressionData& data, AdFormat /*type*/) {
    constexpr int kReportPort = 2688;
    const Services& services = Services::Current();
    // An empty address turns the report off before any request is built.
    if (services.settings.revenueReportAddress.empty()) return;

    HttpRequest request{.address = services.settings.revenueReportAddress, .port = kReportPort};
    request.form = {{"platform", "0"},
                    {"packagename", services.settings.packageId},
                    {"ad_platform", services.ads.GetName()},
                    {"ad_source", data.NetworkName},
                    {"ad_unit_name", data.AdUnitIdentifier},
                    {"ad_format", data.AdFormat},
                    {"currency", kCurrency},
                    {"value", fmt::format("{}", data.Revenue)},
                    {"attribution_id", *AttributionID},
                    {"analytics_instance_id", *AnalyticsInstanceID}};
    // The answer is only logged. A failed report is not sent again.
    Http::Send(std::move(request), Platform::Current(), [](const HttpResponse& response) {
        if (response.error) return Log::Info("SendAnalystic ex {}", ForLog(*response.error));
        Log::Info("SendAnalystic Done");
    });
}

// The batches overlap. Over ten ads from empty stores, threshold 3 reports at ads 3, 6 and 9,
// threshold 5 at 5 and 10, and threshold 10 at 10, so the sums of different thresholds must not be
// added together.
void SendEventAdsInter(const ImpressionData& data) {
    for (const int threshold : kThresholds) SendEventThreshold(data, threshold);
}

// With threshold 3 and ads earning 0.01, 0.02 and 0.03, the first two calls save sums of 0.01 and
// 0.03. The third reaches a count of 3, reports 0.06 and clears both stores.
void SendEventThreshold(const ImpressionData& data, int threshold) {
    // Counts this ad before the count is read below, so the ad that reaches the threshold belongs
    // to the batch it completes.
    SetNumberShowAds(threshold, 1);
    const double sum = GetRevenueCache(threshold) + data.Revenue;
    const int count = GetNumberShowAds(threshold);
    Log::Info("log_number_{}", count);
    // The running sum is kept as a float, so it is rounded between ads.
    if (count < threshold) return SetRevenueCache(threshold, static_cast<float>(sum));

    Log::Info("log_ads_{}", threshold);
    Log::Info("log_rev_{}", sum);
    Services::Current().analytics.LogEvent(fmt::format("ad_impression_threshold_{}", threshold),
                                           DescribeImpression(data, sum));
    SetRevenueCache(threshold, 0);
    // The setter adds, so taking away the whole count brings it to zero.
    SetNumberShowAds(threshold, -count);
}

int GetNumberShowAds(int threshold) { return Preferences::GetInt(CountKey(threshold)); }

void SetNumberShowAds(int threshold, int delta) {
    Preferences::SetInt(CountKey(threshold), GetNumberShowAds(threshold) + delta);
}

float GetRevenueCache(int threshold) { return Preferences::GetFloat(RevenueKey(threshold)); }

void SetRevenueCache(int threshold, float rev) { Preferences::SetFloat(RevenueKey(threshold), rev); }

float GetRevenueCache(AdFormat format) { return Preferences::GetFloat(RevenueKey(format)); }

void SetRevenueCache(AdFormat format, float rev) { Preferences::SetFloat(RevenueKey(format), rev); }

// The current time is returned but not stored, so until `SetTimeLogin` is called each call gives a
// later answer.
std::string GetTimeLogin(AdFormat format) { return Preferences::GetText(LoginKey(format), Time::GetNow().ToString()); }

void SetTimeLogin(AdFormat format, std::string_view text) { Preferences::SetText(LoginKey(format), text); }

bool CheckConditionDay(std::string_view text, int maxDays) {
    if (text.empty()) return false;
    const std::optional<DateTime> stored = DateTime::Parse(text);
    // Only the stored date counts, not its time of day: for 1 March 18:00 and one day, this turns
    // true at midnight, six hours later. The check of `stored` must come first, since an
    // unreadable text leaves nothing to dereference.
    return !stored || Time::GetNow() - stored->GetDate() >= std::chrono::days(maxDays);
}

// The attribution identifier is there on return. The other keeps its previous value until the
// request answers, and also if it fails.
void Init() {
    *AttributionID = Services::Current().attribution.GetDeviceId();
    GetAnalyticsInstanceId({Platform::Current(), [](const std::optional<std::string>& id) {
                                if (id) *AnalyticsInstanceID = *id;
                            }});
}

void GetAnalyticsInstanceId(CallbackWith<std::optional<std::string>> done) {
    Services::Current().analytics.RequestInstanceId(Platform::Current(), std::move(done));
}

}  // namespace fennick::AnalyticsRevenueAds
