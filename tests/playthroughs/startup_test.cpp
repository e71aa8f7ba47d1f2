#include <csignal>

#include "engine/ui/image.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/services/config/game_service.h"
#include "game/shell/loading/loading_start_manager.h"
#include "game/shell/loading/scene_loader.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_ins.h"
#include "support/hearing.h"
#include "support/start_up.h"

namespace fennick {
namespace {

class Startup : public PlayTest {
protected:
    static LocalConsent& Consent() { return StandIns::Current().consent; }

    /// With nobody touching anything, so a consent form would hold it up.
    void ExpectStartsUnasked() {
        StartGame();
        WaitOutSplash(*this);
        EXPECT_TRUE(SceneLoader::Instance);
    }
};

TEST_F(Startup, AColdStartGoesThroughConsentAndTheSplashToTheFirstScene) {
    StartGame();
    ASSERT_TRUE(player.WaitToSee("Your privacy"));
    // Eight seconds outlast the whole splash, which takes 6.2 below. Had it been running behind
    // the form, it would have logged its start by now.
    RunSeconds(8);
    player.CheckLayout();
    Screenshot("startup_consent");
    EXPECT_EQ(CountLogged("Init Splash"), 0);
    EXPECT_EQ(StandIns::Current().ads.userId, "") << "ads were started before the answer";

    player.Tap("I agree");
    const float answered = Time::GetRealTime();
    const Ref<Image> bar = At<Image>("Splash/Bar/Fill");
    RunSeconds(1);
    EXPECT_FALSE(player.Sees("Your privacy"));
    // One second in, the expected fill is 0.8 * (1 - 0.32768), about 0.538: quick at first, then
    // slower towards 0.8.
    EXPECT_NEAR(bar->fillAmount, 0.8 * (1 - std::pow(0.8, 5)), 0.02);
    Screenshot("startup_splash");
    player.CheckLayout();
    RunSeconds(4.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.8f);

    WaitOutSplash(*this);
    EXPECT_NEAR(Time::GetRealTime() - answered, 6.2, 0.1);
    EXPECT_EQ(CountLogged("Init Splash"), 1);
    EXPECT_EQ(Scenes::GetLoaded().at(0)->address, "menu");
    EXPECT_FALSE(Preferences::Has("ShowAOA"));
    Screenshot("startup_first_scene");
    player.CheckLayout();
}

TEST_F(Startup, ARefusalIsRememberedAndPlayGoesOn) {
    StartGame();
    player.Tap("No thanks");
    EXPECT_FALSE(Listen(*this, 0.1f).IsSilent());
    WaitOutSplash(*this);

    Restart();
    ExpectStartsUnasked();
    EXPECT_EQ(Consent().GetChoice(), false);
}

TEST_F(Startup, NoOutcomeOfConsentHoldsUpTheGameOrItsServices) {
    const std::pair<const char*, std::function<void()>> outcomes[] = {
        {"no network.", [] { StandIns::Current().reachability.online = false; }},
        {"the form is torn", [] { Consent().formError = {"the form is torn"}; }},
        {"Ads can be requested", [] { Consent().required = false; }},
    };
    for (const auto& [logLine, arrange] : outcomes) {
        SCOPED_TRACE(logLine);
        Restart();
        // Emptied for each outcome, so that the counts of one below cover this start alone.
        log.clear();
        arrange();
        ExpectStartsUnasked();
        EXPECT_EQ(CountLogged(logLine), 1);
        EXPECT_EQ(CountLogged("Init Splash"), 1);
        EXPECT_TRUE(GameService::GetInstance()->AnalyticsInitialized);
    }
}

TEST_F(Startup, AKilledProcessKeepsTheChoiceAndItsLastWrite) {
    // This process lets go of the save, so that the other has it to itself.
    const std::filesystem::path save = std::exchange(options.dataFolder, options.dataFolder / "meanwhile");
    Restart();
    // Only the option goes back. The game in this process stays on the other folder until its next
    // Restart(), after the child has died.
    options.dataFolder = save;
    const auto playAndDie = [&] {
        Restart();
        StartPastSplash(*this);
        BriselDataManager::AddCookie(25);
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything: the
        // cookies survive only if they were already written.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so its cookies can reach this one through the save
    // alone.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    ExpectStartsUnasked();
    EXPECT_EQ(Consent().GetChoice(), true);
    EXPECT_EQ(BriselDataManager::GetCookie(), 25);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(Startup, ADamagedSaveIsSetAsideAndTheGameStartsFresh) {
    StartPastSplash(*this);
    BriselDataManager::AddCookie(25);
    Restart();
    const std::filesystem::path file = options.dataFolder / PreferenceStore::kFileName;
    // Keeps the first 5000 bytes and loses the rest, so the save has to be longer than that to end
    // up damaged.
    const std::string damaged = Files::Read(file)->substr(0, 5000);
    Files::Write(file, damaged);

    Restart();
    StartGame();
    player.Tap("No thanks");
    WaitOutSplash(*this);
    EXPECT_GT(CountLogged("damaged"), 0);
    EXPECT_EQ(BriselDataManager::GetCookie(), 0);
    EXPECT_TRUE(Files::Read(file.string() + ".damaged-1") == damaged);

    Restart();
    ExpectStartsUnasked();
}

TEST_F(Startup, TheSplashShowsAnAppOpenAdWhenTheSaveAsksForOne) {
    Preferences::SetInt("ShowAOA", 1);
    StartGame();
    player.Tap("I agree");
    WatchAd(*this);
    // Still there once the ad is over, so the ad ran during the splash and not after it.
    EXPECT_TRUE(LoadingStartManager::Instance);
    WaitOutSplash(*this);
}

}  // namespace
}  // namespace fennick
