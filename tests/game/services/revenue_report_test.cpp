/*
 * Sends ad revenue events through AnalyticsRevenueAds to a loopback HTTP server and judges them by
 * the posted body and by the log.
 */
#include <future>

#include "game/services/analytics/analytics_revenue_ads.h"
#include "platform/platform_fixture.h"
#include "platform/services/local/stand_ins.h"
#include "support/loopback_server.h"

namespace fennick {
namespace {

using RevenueReport = PlatformFixture;

TEST_F(RevenueReport, GoesToTheServerAsAFormOnlyWhenThereIsOne) {
    // Declared before the server, so it is destroyed after it, because the handler keeps a
    // reference to it. It takes one value only, so a second post to /report would throw inside the
    // handler.
    std::promise<std::string> form;
    LoopbackServer server;
    server.Post("/report", [&](const httplib::Request& request, auto&) { form.set_value(request.body); });
    const std::string host = server.Start(2688);
    Start();
    AnalyticsRevenueAds::Init();
    Poll(2);
    const auto report = [](const std::string& address) {
        StandIns::Current().settings.revenueReportAddress = address;
        AnalyticsRevenueAds::SendEventServer({"US", "Cats & Co", "a1", "vr_hint", 0.25, "banner"}, AdFormat::banner);
    };
    const auto logs = [&](const char* line) { return PollUntil([&] { return log.find(line) != std::string::npos; }); };

    report("");
    report(host + "/report");
    ASSERT_TRUE(logs("SendAnalystic Done"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("SendAnalystic ex")));
    // The regex must match the whole body, so field order counts. The ampersand in "Cats & Co"
    // arrives as %26 and cannot split the field.
    EXPECT_THAT(form.get_future().get(),
                testing::MatchesRegex("platform=0&packagename=example.fennick.game&ad_platform=local"
                                      "&ad_source=Cats%20%26%20Co&ad_unit_name=a1&ad_format=banner&currency=USD"
                                      "&value=0.25&attribution_id=[0-9a-f]+&analytics_instance_id=[0-9a-f]+"));

    // No handler is registered for this path, hence the 404, which ends up in the log.
    report(host + "/elsewhere");
    EXPECT_TRUE(logs("SendAnalystic ex the server answered with status 404"));
}

}  // namespace
}  // namespace fennick
