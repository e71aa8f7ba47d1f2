#include "platform/services/local/stand_ins.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input_snapshot.h"
#include "platform/platform_fixture.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PlatformStandIns : public PlatformFixture {
protected:
    PlatformStandIns() { Start(); }

    static StandIns& Local() { return StandIns::Current(); }

    /// What was noted since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class PlatformConsent : public PlatformStandIns {
protected:
    void Ask() {
        ConsentService& consent = Services::Current().consent;
        consent.RequestUpdate({}, this, [&](const auto& updateError) {
            if (updateError) {
                heard.emplace_back("update failed");
                return;
            }
            // The form may still be waiting when Ask() returns, so this callback can run much
            // later; it touches nothing but the fixture's own list.
            consent.ShowFormIfRequired(this,
                                       [&](const auto& error) { heard.emplace_back(error ? "form failed" : "done"); });
        });
        Poll(3);
    }
};

TEST_F(PlatformConsent, AsksOnceAndRemembersEvenARefusal) {
    Ask();
    EXPECT_TRUE(Local().consent.IsFormShowing());
    EXPECT_FALSE(Local().consent.CanRequestAds());
    Local().consent.Answer(false);
    // The second, opposite answer must change nothing: "done" is heard once, and the choice read
    // back after the restart is still the refusal.
    Local().consent.Answer(true);
    // Answering does not call back on the spot; the word arrives with the polls that follow.
    EXPECT_THAT(Heard(), IsEmpty());
    Poll(2);
    EXPECT_THAT(Heard(), ElementsAre("done"));

    Start();
    Ask();
    EXPECT_THAT(Heard(), ElementsAre("done"));
    EXPECT_EQ(Local().consent.GetChoice(), false);
    // Ads may be requested although the choice was a refusal. What held them back before was the
    // unanswered question.
    EXPECT_TRUE(Local().consent.CanRequestAds());
}

TEST_F(PlatformConsent, AnswersWithoutAFormWhenItCannotOrNeedNotAsk) {
    Local().reachability.online = false;
    Ask();
    Local().reachability.online = true;
    Local().consent.formError = ConsentError{"no form"};
    Ask();
    // The form error is still set here, so "done" also shows that no form is tried when consent is
    // not required.
    Local().consent.required = false;
    Ask();
    EXPECT_THAT(Heard(), ElementsAre("update failed", "form failed", "done"));
    EXPECT_FALSE(Local().consent.IsFormShowing());
}

class PlatformAds : public PlatformStandIns {
protected:
    PlatformAds() {
        for (const AdKind kind : EnumValues<AdKind>()) {
            AdEvents& events = ads.GetEvents(kind);
            // The inner callback keeps only the pointer, which is enough because each word passed
            // in is a string literal and lives as long as the program.
            const auto note = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
            events.onLoadFailed.Add(this, [this](const std::string& reason) { heard.push_back(reason); });
            events.onDisplayFailed.Add(this, note("display failed"));
            events.onDisplayed.Add(this, note("displayed"));
            events.onClicked.Add(this, note("clicked"));
            events.onRewardReceived.Add(this, note("reward"));
            events.onHidden.Add(this, note("hidden"));
            events.onRevenuePaid.Add(this, [this](const AdInfo& ad) {
                heard.push_back(fmt::format("{} from {} at {}", ad.revenue, ad.adUnitId, ad.placement));
            });
        }
        platform->onResume.Add(this, [this] { heard.emplace_back("resumed"); });
        // Comes after the listeners are added, so that nothing raised from here on is missed.
        ads.Initialize();
    }

    // Shows the ad whether or not it loaded, so a failed load is heard as two entries: its reason,
    // then "display failed".
    void LoadAndShow(AdKind kind) {
        ads.Load(kind, "unit");
        Poll();
        ads.Show(kind, "shop");
        Poll();
    }

    // Bound once, unlike Local(), so a test on this fixture has to stay within the run that the
    // constructor began.
    LocalAdMediation& ads = Local().ads;
};

TEST_F(PlatformAds, AWatchedAdSuspendsTheGameThenRewardsBeforeItHides) {
    Frame({TouchEvent{}});
    LoadAndShow(AdKind::Rewarded);
    EXPECT_THAT(Heard(), ElementsAre("displayed", "0.02 from unit at shop"));
    // Showing an ad uses it up; another needs a new load.
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded));
    ads.Click(AdKind::Rewarded);
    // The ad is still up after 290 polls and gone within the next 12. Meanwhile the touch made
    // before it must not be left held down in the input.
    Poll(290);
    EXPECT_TRUE(platform->IsSuspended());
    EXPECT_THAT(platform->GetInput().GetTouches(), IsEmpty());
    Poll(12);
    EXPECT_FALSE(platform->IsSuspended());
    EXPECT_THAT(Heard(), ElementsAre("clicked", "reward", "hidden"));
}

TEST_F(PlatformAds, NoRewardComesFromClosingEarlyMinimisingOrAnInterstitial) {
    LoadAndShow(AdKind::Rewarded);
    Heard();
    Frame({MinimiseEvent{}});
    // Far more polls than a watched ad needs to end, yet no reward follows, so time spent
    // minimised does not count as watching.
    Poll(600);
    Frame({RestoreEvent{}});
    ads.Close();
    Poll();
    EXPECT_THAT(Heard(), ElementsAre("resumed", "hidden"));

    LoadAndShow(AdKind::Interstitial);
    EXPECT_TRUE(platform->IsSuspended());
    Heard();
    Poll(200);
    EXPECT_THAT(Heard(), ElementsAre("hidden"));
}

TEST_F(PlatformAds, FailuresAreReportedAndLeaveTheGameRunning) {
    Local().reachability.online = false;
    LoadAndShow(AdKind::Interstitial);
    Local().reachability.online = true;
    ads.GetOutcome(AdKind::Interstitial).fills = false;
    LoadAndShow(AdKind::Interstitial);
    // Assigning a whole outcome also puts `fills` back to its default, so the third load succeeds
    // and only the display fails. That is why the list ends with two "display failed" in a row.
    ads.GetOutcome(AdKind::Interstitial) = {.displays = false};
    LoadAndShow(AdKind::Interstitial);
    EXPECT_THAT(Heard(), ElementsAre("no network", "display failed", "no fill", "display failed", "display failed"));
    EXPECT_FALSE(platform->IsSuspended());

    LoadAndShow(AdKind::Rewarded);
    Heard();
    // An ad cannot be shown over another: the second is turned away and the rewarded card stays
    // up.
    LoadAndShow(AdKind::AppOpen);
    EXPECT_THAT(Heard(), ElementsAre("display failed"));
    EXPECT_EQ(ads.GetCard()->kind, AdKind::Rewarded);
}

TEST_F(PlatformAds, TheBannerRetriesByItselfAndPaysOnce) {
    ads.GetOutcome(AdKind::Banner).fills = false;
    ads.CreateView(AdKind::Banner, "unit", AdViewPosition::TopRight);
    ads.SetViewVisible(AdKind::Banner, true);
    Poll(5);
    EXPECT_FALSE(ads.GetVisibleView(AdKind::Banner));
    ads.GetOutcome(AdKind::Banner).fills = true;
    // No new load is asked for here; the view has to try again by itself within these polls.
    Poll(610);
    // Hiding the banner and showing it again must not count as a new impression, so revenue is
    // heard once. Its placement is empty, hence nothing after "at".
    for (const bool visible : {true, false, true}) {
        ads.SetViewVisible(AdKind::Banner, visible);
        Poll();
        EXPECT_EQ(ads.GetVisibleView(AdKind::Banner).has_value(), visible);
    }
    EXPECT_THAT(Heard(), ElementsAre("no fill", "0.001 from unit at "));
    EXPECT_FALSE(platform->IsSuspended());
}

class PlatformRemoteConfig : public PlatformStandIns {
protected:
    static LocalRemoteConfig& Config() { return Local().remoteConfig; }

    // Returns the result, status and failure as one line, such as "Completed Success None". The
    // callback writes to a local, so the fetch has to end within the single poll. Values fetched
    // less than three hours ago are used again without asking the server.
    std::string Fetch() {
        std::string ending;
        Config().Fetch(3h, this, [&](FetchResult result) {
            ending = fmt::format("{} {} {}", result, Config().GetLastFetch().status, Config().GetLastFetch().failure);
        });
        Poll();
        return ending;
    }

    void Activate() {
        Config().Activate(this, [] {});
        Poll();
    }

    // Moves the clock on without polling, so that stored values age past the limit in Fetch().
    void SkipHours(int hours) {
        platform->GetClock().SetUtcNow(platform->GetClock().GetUtcNow() + std::chrono::hours(hours));
    }
};

TEST_F(PlatformRemoteConfig, ValuesShowOnceActivatedAndOutliveTheRun) {
    Files::Write(folder / LocalRemoteConfig::kServerFile, R"({"cap": 45, "flag": false, "on": "Yes", "word": "abc"})");
    EXPECT_EQ(Fetch(), "Completed Success None");
    Start();
    // The fetch was stored by the earlier run but never activated, so it stays out of sight until
    // Activate(), which needs no second fetch.
    EXPECT_FALSE(Config().HasKey("cap"));
    Activate();
    Start();
    EXPECT_EQ(Config().GetText("cap"), "45");
    EXPECT_EQ(Config().GetBool("flag"), false);
    EXPECT_EQ(Config().GetBool("on"), true);
    EXPECT_EQ(Config().GetBool("word"), std::nullopt);

    Config().Publish({{"cap", "9"}});
    // Two hours after the first fetch the stored 45 is still fresh enough; at four hours the limit
    // of three has passed and the published 9 comes in.
    for (const char* expected : {"45", "9"}) {
        SkipHours(2);
        Fetch();
        Activate();
        EXPECT_EQ(Config().GetText("cap"), expected);
    }
    // Publishing replaces the whole set, so a key that is left out disappears once the new values
    // are activated.
    EXPECT_FALSE(Config().HasKey("flag"));
}

TEST_F(PlatformRemoteConfig, AFailedFetchKeepsTheActivatedValues) {
    Config().Publish({{"cap", "9"}});
    Fetch();
    Activate();
    // Past the three hours, so each fetch below really asks. A failed one does not renew the age,
    // or the next would be answered from the store.
    SkipHours(4);

    Config().outcome = LocalRemoteConfig::Outcome::Throttled;
    EXPECT_EQ(Fetch(), "Faulted Failure Throttled");
    Config().outcome = LocalRemoteConfig::Outcome::Cancelled;
    EXPECT_EQ(Fetch(), "Cancelled Pending None");
    Config().outcome = LocalRemoteConfig::Outcome::Success;
    Local().reachability.online = false;
    EXPECT_EQ(Fetch(), "Faulted Failure Error");
    Local().reachability.online = true;
    Files::Write(folder / LocalRemoteConfig::kServerFile, "{\"cap\": ");
    EXPECT_EQ(Fetch(), "Faulted Failure Error");
    Activate();
    EXPECT_EQ(Config().GetText("cap"), "9");
}

TEST_F(PlatformStandIns, JournalsAreJsonLinesOfBoundedSize) {
    Services::Current().analytics.LogEvent("won", {{"text", "3"}, {"int", 3}, {"float", 0.5}});
    EXPECT_EQ(Files::Read(folder / "analytics.jsonl"),
              R"({"time":"2026-03-09 12:00:00","event":"won","parameters":{"text":"3","int":3,"float":0.5}})"
              "\n");

    // About a million bytes in all, enough to make the file roll over. Each message ends in a byte
    // that is not valid UTF-8 and a line break, neither of which can stand raw in a JSON line.
    for (int line = 0; line < 1000; ++line) Services::Current().crashLog.LogMessage(std::string(1000, 'x') + "\xff\n");
    for (const char* name : {"crash_log.jsonl", "crash_log.jsonl.old"}) {
        // Reading the size throws if the file is missing, so this also proves that the rollover
        // left both files.
        EXPECT_LE(std::filesystem::file_size(folder / name), Journal::kMaxFileBytes);
    }
    EXPECT_EQ(Local().crashLog.journal.GetRecent().size(), Journal::kMaxRecent);
}

TEST_F(PlatformStandIns, TheDeviceIdOutlivesTheRun) {
    const std::string id = Services::Current().attribution.GetDeviceId();
    EXPECT_THAT(id, Not(IsEmpty()));
    Start();
    EXPECT_EQ(Services::Current().attribution.GetDeviceId(), id);
}

TEST_F(PlatformStandIns, AReviewTicketLaunchesOnce) {
    ReviewService& review = Services::Current().review;
    const auto note = [this](ReviewError error) { heard.push_back(ToString(error)); };
    review.RequestFlow(this, [&](ReviewError, ReviewTicket ticket) {
        review.LaunchFlow(ticket, this, note);
        // The first launch spends the ticket at once, so the second is refused even though it is
        // made before any poll.
        review.LaunchFlow(ticket, this, note);
    });
    Poll(2);
    EXPECT_THAT(Heard(), ElementsAre("NoError", "InvalidTicket"));
}

TEST_F(PlatformStandIns, TheDataFolderOverridesSettingsAndMistakesNeverLogAValue) {
    EXPECT_EQ(log, "") << "the shipped settings have no mistakes";
    const std::string shippedUnit = Services::Current().settings.bannerAdUnitId;
    EXPECT_THAT(shippedUnit, Not(IsEmpty()));

    // The file is laid over the shipped settings key by key: a good value wins, an unknown key is
    // logged by name, and a value of the wrong type leaves the shipped one in place.
    Files::Write(folder / ServiceSettings::kFileName,
                 R"({"packageId": "mine", "sdkKey": "hush", "bannerAdUnitId": ["hush"]})");
    Start();
    EXPECT_EQ(Services::Current().settings.packageId, "mine");
    EXPECT_EQ(Services::Current().settings.bannerAdUnitId, shippedUnit);
    EXPECT_THAT(log, HasSubstr("no setting \"sdkKey\""));

    // The string on the second line is never closed. The log has to point to that line without
    // quoting its text, which could be a key.
    Files::Write(folder / ServiceSettings::kFileName, "{\n\"mediationSdkKey\": \"hush\n}");
    Start();
    EXPECT_THAT(log, HasSubstr("settings.jsonc:2:"));
    EXPECT_THAT(log, Not(HasSubstr("hush")));
}

}  // namespace
}  // namespace fennick
