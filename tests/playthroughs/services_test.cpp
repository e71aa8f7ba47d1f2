#include "game/services/ads/ad_manager.h"
#include "game/services/ads/morvane_ad_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/config/zephyl_remote_config.h"
#include "game/shell/utilities/helper.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_ins.h"
#include "support/hearing.h"
#include "support/start_up.h"

// A namespace of its own lets the suite share its name with the platform's `Services`.
namespace fennick::playthrough {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Being Tracked lets the fixture own the callbacks it hands out, such as the reward in
// AskForReward.
class Services : public PlayTest, public Tracked {
protected:
    Services() {
        MorvaneAdManager::OnRewardPaid.Add(this, [this] { ++breakRestarts; });
    }

    static StandIns& Phone() { return StandIns::Current(); }
    static LocalAdMediation& Ads() { return Phone().ads; }

    // Drops the events of the start itself, among them the banner's two impressions, which would
    // otherwise head the lists that the tests compare.
    void Start() {
        StartPastSplash(*this);
        TakeEvents();
    }

    // Returns at once with what could be offered; the reward itself is counted later, when the ad
    // ends. Passing false for isAutoLog keeps the request's own events out of the journal.
    RewardAdStatus AskForReward(bool isAutoLog = true) {
        return MorvaneAdManager::ShowAdsReward({this, [this] { ++rewards; }}, "vr_hint", isAutoLog);
    }

    /// The analytics events since the last call.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> names = Phone().analytics.journal.GetRecentNames();
        Phone().analytics.journal.ClearRecent();
        return names;
    }

    // Finds the first event of that name and leaves the journal as it is, so it has to be called
    // before TakeEvents. An event that was not sent ends the test with its name in the message.
    static EventParameters ParametersOf(const std::string& name, const Journal& journal = Phone().analytics.journal) {
        const auto entry = std::ranges::find(journal.GetRecent(), name, &JournalEntry::name);
        return entry != journal.GetRecent().end() ? entry->parameters : throw Error("{} was not sent", name);
    }

    // A frame runs between the two events so that the game handles leaving before it handles the
    // return. Two more give an app-open ad time to appear.
    void LeaveAndComeBack() {
        platform->Inject(MinimiseEvent{});
        RunFrames();
        platform->Inject(RestoreEvent{});
        RunFrames(2);
    }

    // Counts the callback given with the request, which belongs to whoever asked.
    int rewards = 0;
    // Counts OnRewardPaid, which is announced even when the one who asked has gone and the reward
    // itself is dropped.
    int breakRestarts = 0;
};

TEST_F(Services, AWatchedAdPaysOnceWhileTheGameStandsStill) {
    Start();
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward);
    ASSERT_TRUE(player.WaitToSee("Watch to the end"));
    // Read with the ad already up and compared again after more than two seconds of play, to show
    // that game time stands still meanwhile.
    const float gameTime = Time::GetGameTime();
    EXPECT_THAT(player.ReadScreen(), Contains("5"));
    RunSeconds(2.2f);
    // The countdown began at 5. With 2.2 seconds gone about 2.8 are left, which read as 3.
    EXPECT_THAT(player.ReadScreen(), Contains("3"));
    Screenshot("services_rewarded_ad");
    player.CheckLayout();
    player.Tap("Yum!");
    // The ad answers a tap with sound although the game beneath it is stopped, and the tap earns
    // nothing.
    EXPECT_FALSE(Listen(*this, 0.1f).IsSilent());
    EXPECT_EQ(Time::GetGameTime(), gameTime);
    EXPECT_EQ(rewards, 0);

    WatchAd(*this);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(breakRestarts, 1);
    EXPECT_FALSE(player.CanTouch("CloseAd"));
    // The parameters are read first, because TakeEvents below clears the journal.
    EXPECT_EQ(ParametersOf("ad_impression"), (EventParameters{{"ad_platform", "local"},
                                                              {"ad_source", "LocalNetwork"},
                                                              {"ad_unit_name", Phone().settings.rewardedAdUnitId},
                                                              {"currency", "USD"},
                                                              {"value", 0.02},
                                                              {"placement", "vr_hint"},
                                                              {"country_code", "US"},
                                                              {"ad_format", "video_reward"}}));
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_impression_zephyl", "ad_impression", "event_watch_video", "vr_hint"));
    EXPECT_THAT(Phone().attribution.journal.GetRecentNames(), ElementsAre("event_video_reward_clicked"));

    RunSeconds(1);
    // The second of play gives an app-open ad time to appear, so that coming back from the
    // rewarded ad is seen not to count as a return to the game.
    EXPECT_FALSE(Ads().GetCard()) << "an app-open ad followed";
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward) << "the next one was not loaded";
}

// Closing early forfeits the reward for good, yet the ad still counts as shown and holds back
// pop-up interstitials for 60 seconds.
TEST_F(Services, AnAdClosedEarlyPaysNothingThenOrLaterButStartsTheCapping) {
    Start();
    EXPECT_FALSE(MorvaneAdManager::IsCapping());
    AskForReward();
    CloseAdEarly(*this);

    RunSeconds(59);
    // Asked for after 59 seconds, this one is refused. The next request comes 60.1 seconds after
    // the close and is shown. The look at the card in between also shows that the refused request
    // was not merely put off.
    MorvaneAdManager::ShowInterstitial("inter_pop_up");
    RunSeconds(1.1f);
    EXPECT_FALSE(Ads().GetCard());
    MorvaneAdManager::ShowInterstitial("inter_pop_up");
    WatchAd(*this);
    EXPECT_EQ(rewards + breakRestarts, 0);
}

TEST_F(Services, ARewardForAScreenThatHasGoneIsDropped) {
    Start();
    auto screen = std::make_unique<Tracked>();
    MorvaneAdManager::ShowAdsReward({*screen, [this] { ++rewards; }}, "vr_hint");
    // The owner goes while the ad is still running, so the callback has nobody left to call when
    // the ad is watched to its end.
    screen.reset();
    WatchAd(*this);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(breakRestarts, 1);
}

TEST_F(Services, WithNoAdOrNoNetworkADialogSaysSo) {
    // Set before the start, so that the loads made during it already come back empty.
    Ads().GetOutcome(AdKind::Rewarded).fills = Ads().GetOutcome(AdKind::Interstitial).fills = false;
    Start();
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
    // The order shows the path of a request: the rewarded ad is tried first, then the interstitial
    // as its backup, and the last event notes that both were lacking.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Monetize_no_reward", "Monetize_no_interstitial_is", "Monetize_no_reward_no_interstitial"));
    ASSERT_TRUE(player.WaitToSee("No Video!"));
    player.CheckLayout();
    Screenshot("services_no_video");
    RunSeconds(1);
    player.Tap("OK");
    EXPECT_FALSE(Listen(*this, 0.1f).IsSilent());
    EXPECT_FALSE(player.Sees("No Video!"));

    MorvaneAdManager::ShowInterstitialTeaBreak("inter_tea_break");
    EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_no_interstitial_is", "inter_tea_break"));

    // Being offline is reported by a status, a dialog and events of its own, instead of as a lack
    // of ads.
    Phone().reachability.online = false;
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoInternet);
    EXPECT_TRUE(player.WaitToSee("No Internet!"));
    EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_reward_no_internet", "Monetize_interstitial_no_internet"));
    AskForReward(false);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Neither counter can fall below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(rewards + breakRestarts, 0);
}

// The backup has no countdown to sit through, so closing it early still pays. The reward is used
// up by that: the tea-break interstitial afterwards must leave the count at 1.
TEST_F(Services, ABackupInterstitialPaysHoweverEarlyItIsClosed) {
    Ads().GetOutcome(AdKind::Rewarded).fills = false;
    Start();
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    RunSeconds(1);
    Screenshot("services_interstitial");
    EXPECT_FALSE(player.Sees("Watch to the end"));
    CloseAdEarly(*this);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(breakRestarts, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_no_reward", "ad_impression_zephyl", "ad_impression"));

    RunFrames();
    MorvaneAdManager::ShowInterstitialTeaBreak("inter_tea_break");
    WatchAd(*this);
    EXPECT_EQ(rewards, 1);
}

// The ad loads but cannot be shown, so the request is answered with ShowInterstitialReward before
// the trouble is known. The waiting reward has to be discarded at that point, or the next
// interstitial, which nobody was promised anything for, would pay it.
TEST_F(Services, ABackupThatFailsToDisplayLeavesNoRewardForTheNextInterstitial) {
    Ads().GetOutcome(AdKind::Rewarded).fills = Ads().GetOutcome(AdKind::Interstitial).displays = false;
    Start();
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    RunFrames(3);
    EXPECT_FALSE(AdManager::Instance->Mediation->IsShowingAds());

    Ads().GetOutcome(AdKind::Interstitial).displays = true;
    MorvaneAdManager::ShowInterstitialTeaBreak("inter_tea_break");
    WatchAd(*this);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Services, FailedLoadsAreTriedAgainEverMorePatientlyUntilOneFills) {
    std::vector<int> waits;
    std::optional<float> last;
    Ads().GetOutcome(AdKind::Rewarded).fills = false;
    Ads().GetEvents(AdKind::Rewarded).onLoadFailed.Add(this, [&] {
        // The first failure only starts the measuring, so seven waits take eight failed loads.
        if (last) waits.push_back(RoundToInt(Time::GetRealTime() - *last));
        last = Time::GetRealTime();
    });
    Start();
    // The waits double from 2 up to a ceiling of 64 and add up to 190 seconds, which fits the
    // limit of 200.
    ASSERT_TRUE(RunUntil([&] { return waits.size() == 7; }, 200));
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    Ads().GetOutcome(AdKind::Rewarded).fills = true;
    // The next attempt may be a full 64 seconds away, hence the limit of 65.
    ASSERT_TRUE(RunUntil([] { return Ads().IsReady(AdKind::Rewarded); }, 65));
    Ads().GetOutcome(AdKind::Rewarded).fills = false;
    AskForReward();
    CloseAdEarly(*this);
    RunSeconds(3);
    // A load that fills sets the wait back to its start. Closing the ad brings a new load, which
    // fails and is tried again two seconds later, within the three seconds run above.
    EXPECT_EQ(waits.back(), 2);
}

TEST_F(Services, AnAppOpenAdGreetsAReturnUnlessAnAdOrTheReviewWasTheReason) {
    Start();
    AskForReward();
    RunFrames(2);
    // The player leaves in the middle of a rewarded ad. The return must not put another ad in its
    // place, and watching the first to its end still pays.
    LeaveAndComeBack();
    WatchAd(*this);
    EXPECT_EQ(rewards, 1);

    *Helper::IsShowAOA = false;
    // Clearing the flag excuses a single return. The test does not set it again, yet the next
    // return brings the app-open ad.
    LeaveAndComeBack();
    EXPECT_FALSE(Ads().GetCard());

    LeaveAndComeBack();
    ASSERT_TRUE(Ads().GetCard());
    EXPECT_EQ(Ads().GetCard()->kind, AdKind::AppOpen);
}

TEST_F(Services, TheBannerShowsByItselfAndCountsTowardsNoThreshold) {
    // Start is avoided here because it would discard the very events this test is about.
    StartPastSplash(*this);
    EXPECT_TRUE(player.Sees("Crunchy Moon biscuits"));
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_impression_zephyl", "ad_impression"));
    EXPECT_EQ(Phone().attribution.journal.GetRecentNames("adRevenue").size(), 1);
    EXPECT_FALSE(Preferences::Has("NumberShowAdsThre3"));

    AdManager::Instance->HideBanner(1);
    RunFrames();
    EXPECT_FALSE(player.Sees("Crunchy Moon biscuits"));
}

TEST_F(Services, TheMediumRectangleTakesTheBannersTurnOnceLoadedAndEarnsAsAnInterstitial) {
    Start();
    const Ref<IMediationManager> mediation = AdManager::Instance->Mediation;
    // The first request finds no rectangle loaded and shows nothing, but it sets off the load. The
    // second one, three frames later, can show it.
    mediation->ShowMRecVisibility(true);
    RunFrames(3);
    EXPECT_FALSE(mediation->IsShowingMrec());

    mediation->ShowMRecVisibility(true);
    RunFrames(3);
    EXPECT_TRUE(mediation->IsShowingMrec());
    EXPECT_TRUE(player.Sees("A moon in every bite"));
    EXPECT_FALSE(player.Sees("Crunchy Moon biscuits"));
    // The banner left this key unset, whereas the rectangle adds one to the count, as an
    // interstitial does.
    EXPECT_EQ(Preferences::GetInt("NumberShowAdsThre3"), 1);
    Screenshot("services_medium_rectangle");

    mediation->ShowMRecVisibility(false);
    RunFrames();
    EXPECT_FALSE(player.Sees("A moon in every bite"));
}

TEST_F(Services, RevenueIsReportedEveryThirdFifthAndTenthAdAcrossRestarts) {
    std::vector<std::string> reports;
    Start();
    for (int ad = 1; ad <= 10; ++ad) {
        if (ad == 5) {
            // The restart falls before the fifth ad, in the middle of all three counts, so the
            // later sums come out right only if count and revenue are both stored.
            Restart();
            Start();
        }
        Ads().GetOutcome(AdKind::Interstitial).revenue = Ads().GetOutcome(AdKind::Rewarded).revenue = 0.01 * ad;
        // Odd ads are interstitials and even ones rewarded videos, and both kinds feed the same
        // counts.
        const auto kind = ad % 2 ? AdEnums::ShowType::INTERSTITIAL : AdEnums::ShowType::VIDEO_REWARD;
        ASSERT_TRUE(AdManager::Instance->ShowInterstitial("end_game_win", kind));
        CloseAdEarly(*this);
        for (const JournalEntry& event : Phone().analytics.journal.GetRecent()) {
            if (!event.name.starts_with("ad_impression_threshold_")) continue;
            // The value is the fifth parameter, after platform, source, unit name and currency.
            reports.push_back(
                fmt::format("{}: {} {:.2f}", ad, event.name, std::get<double>(event.parameters[4].value)));
        }
        TakeEvents();
    }
    EXPECT_THAT(reports, ElementsAre("3: ad_impression_threshold_3 0.06", "5: ad_impression_threshold_5 0.15",
                                     "6: ad_impression_threshold_3 0.15", "9: ad_impression_threshold_3 0.24",
                                     "10: ad_impression_threshold_5 0.40", "10: ad_impression_threshold_10 0.55"));
    // Ad 9 closed the last group of three, so ad 10 stands alone in the next one, with its 0.10.
    EXPECT_EQ(Preferences::GetInt("NumberShowAdsThre3"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("revenueAd3"), 0.1f);
}

TEST_F(Services, RemoteValuesShowOnlyOnceActivatedAndLastAcrossARestart) {
    using namespace ZephylRemoteConfig;
    const auto capping = [] { return GetIntConfig("config_capping_ads_pop_up", 60); };
    const auto runUntilLogged = [&](const char* line) { return RunUntil([&] { return CountLogged(line) > 0; }); };
    Phone().remoteConfig.Publish(
        {{"config_capping_ads_pop_up", "15"}, {"open", "true"}, {"junk", "abc"}, {"x", "1.5"}});
    StartGame();
    ASSERT_TRUE(runUntilLogged("Fetch completed successfully!"));
    // The values have arrived but are not yet activated, so the caller's default of 60 still
    // holds.
    EXPECT_EQ(capping(), 60);
    ASSERT_TRUE(runUntilLogged("Remote data loaded and ready"));
    EXPECT_EQ(capping(), 15);
    EXPECT_TRUE(GetBoolConfig("open", false));
    EXPECT_EQ(GetFloatConfig("x", 0), 1.5f);
    // The text "abc" is neither a number nor a truth value, so both reads fall back to the default
    // they were given.
    EXPECT_EQ(GetIntConfig("junk", 7), 7);
    EXPECT_TRUE(GetBoolConfig("junk", true));
    EXPECT_EQ(GetStringConfig("missing", "none"), "none");

    // The server changes its mind, but is not asked within three hours, and then cannot be reached for a while.
    Phone().remoteConfig.Publish({{"config_capping_ads_pop_up", "30"}});
    using enum LocalRemoteConfig::Outcome;
    // The hours count from the run before. The first run comes two hours after the fetch and keeps
    // 15 because the server is not asked; the second stands at six hours, so it does ask. Within
    // this test, Error names an outcome of the fetch and not the exception type.
    const struct {
        int hoursLater;
        LocalRemoteConfig::Outcome outcome;
        const char* lastLine;
        int value;
    } runs[] = {{2, Success, "Remote data loaded and ready", 15},
                {4, Throttled, "Fetch throttled until ", 15},
                {4, Error, "Fetch failed for unknown reason", 15},
                {4, Cancelled, "Latest Fetch call still pending.", 15},
                {4, Success, "Remote data loaded and ready", 30}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.lastLine);
        Restart();
        // Lines from the run before would satisfy the waits below at once, so the log is emptied.
        log.clear();
        platform->GetClock().SetUtcNow(platform->GetClock().GetUtcNow() + std::chrono::hours(run.hoursLater));
        Phone().remoteConfig.outcome = run.outcome;
        StartGame();
        // Even a value activated in an earlier run is not available straight after the start.
        // Until the configuration is ready the default answers, and then the stored 15 returns
        // before any new fetch has finished.
        EXPECT_EQ(capping(), 60);
        ASSERT_TRUE(runUntilLogged("RemoteConfig configured and ready!"));
        EXPECT_EQ(capping(), 15);
        ASSERT_TRUE(runUntilLogged(run.lastLine));
        EXPECT_EQ(capping(), run.value);
    }
}

TEST_F(Services, EventsAreLostUntilAnalyticsIsReadyAndSomeAreSentOnlyOnce) {
    const auto play = [] {
        // The second rainbow comes before the first one here and sends nothing even when analytics
        // is ready; only the later call for level 2 does.
        Analytics::LogLevelCollectRainBowTheSecond(1);
        Analytics::LogFirstLogJoystick();
        Analytics::LogLevelCollectRainBowTheFirst(2);
        Analytics::LogLevelCollectRainBowTheSecond(2);
        Analytics::LogEndGameWin(5);
        return TakeEvents();
    };
    // 2024 is a leap year, so 31 December is day 366, the value expected in last_login.
    platform->GetClock().SetUtcNow(DateTime::FromDate(2024, 12, 31, 9));
    StartGame();
    // Calls made too early are lost, but they must not use up the events that are sent only once:
    // the same calls send them all after five frames.
    EXPECT_THAT(play(), IsEmpty());
    RunFrames(5);
    EXPECT_EQ(ParametersOf("last_login").at(0).value, (EventParameter{"", "366"}.value));
    EXPECT_THAT(play(), ElementsAre("first_use_joystik", "collect_rain_bow_first_lvl_2",
                                    "collect_rain_bow_second_lvl_2", "level_win_005"));
    // The once-only events are now spent, and the win, which may repeat, is the only one left.
    EXPECT_THAT(play(), ElementsAre("level_win_005"));
}

TEST_F(Services, WithoutAnalyticsTheDefaultsHoldAndOnlyRevenueIsReported) {
    const std::function<void()> troubles[] = {[] { Phone().analytics.dependencies = DependencyStatus::Missing; },
                                              [] { Phone().analytics.broken = true; }};
    for (const auto& trouble : troubles) {
        Restart();
        // The trouble is set after the restart and before Start, so the services meet it as they
        // come up.
        trouble();
        Phone().remoteConfig.Publish({{"config_show_rate_game", "2"}});
        Start();
        // The published value of 2 never arrives, so the caller's default of 1000 stands.
        EXPECT_EQ(ZephylRemoteConfig::GetIntConfig("config_show_rate_game", 1000), 1000);
        AskForReward();
        WatchAd(*this);
        EXPECT_THAT(TakeEvents(), ElementsAre("ad_impression_zephyl", "ad_impression"));
    }
    // The fixture lives on through the restarts, so this adds up one reward from each of the two
    // troubles.
    EXPECT_EQ(rewards, 2);
}

TEST_F(Services, AnUnreadableLocalConfigurationIsIgnored) {
    // Values have to be stored as text: "9" in quotes is read as 9, while a bare 9 and broken JSON
    // both leave the default of 3.
    for (const auto& [cached, lives] : {std::pair{R"({"lives": "9"})", 9}, {R"({"lives": 9})", 3}, {"{", 3}}) {
        Restart();
        Preferences::SetText("CONFIG_CACHED", cached);
        ZephylRemoteConfig::RemoteConfigServiceInit();
        EXPECT_EQ(ZephylRemoteConfig::LocalIntConfig("lives", 3), lives) << cached;
    }
}

}  // namespace
}  // namespace fennick::playthrough
