/*
 * Exercises what a Platform gathers: its start and end, pausing, completions, the clock, links,
 * files and the log. PlatformRun begins with a running platform under a fixed clock and seed, so
 * frames and draws can be counted on. GameLog also builds platforms while the fixture's sink is
 * out of place, to see where log lines go when nothing else takes them.
 */
#include <thread>

#include "base/error.h"
#include "base/random.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log_file.h"
#include "platform/platform_fixture.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PlatformRun : public PlatformFixture {
protected:
    PlatformRun() { Start(); }
};

TEST_F(PlatformRun, StartsAgainWithTheSameDraws) {
    const int first = Random::Range(0, 1'000'000);
    // While one platform lives another is refused, and once it is gone Current throws as well.
    EXPECT_THROW(Platform({.dataFolder = folder, .windowless = true}), Error);
    platform.reset();
    EXPECT_THROW(Platform::Current(), Error);
    // Starting sets the seed to 7 again, hence the same first draw.
    Start();
    EXPECT_EQ(&Platform::Current(), platform.get());
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

TEST_F(PlatformRun, PausesAndResumesOnlyWithMinimising) {
    std::vector<std::string> heard;
    platform->onPause.Add(this, [&] { heard.emplace_back("pause"); });
    platform->onResume.Add(this, [&] { heard.emplace_back("resume"); });
    platform->onQuitRequested.Add(this, [&] { heard.emplace_back("quit"); });

    // Nothing was minimised before, so neither event is heard. Of the two minimisings that follow,
    // only the first gives a pause.
    Frame({RestoreEvent{}, FocusLostEvent{}});
    EXPECT_FALSE(platform->IsSuspended());
    Frame({MinimiseEvent{}, MinimiseEvent{}});
    EXPECT_TRUE(platform->IsSuspended());
    Frame({RestoreEvent{}, QuitEvent{}});
    EXPECT_FALSE(platform->IsSuspended());
    EXPECT_TRUE(platform->IsQuitRequested());
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
}

TEST_F(PlatformRun, CompletionsRunInOrderOnALaterFrameWhileTheirOwnerLives) {
    Completions& completions = platform->GetCompletions();
    std::vector<int> ran;
    auto shortLived = std::make_unique<Tracked>();
    completions.Post(this, [&] {
        // This completion upsets the queue in every way at once. The one whose owner it destroys
        // is skipped, the one after that still runs in spite of the throw, and the one posted from
        // within waits for the next frame.
        ran.push_back(1);
        shortLived.reset();
        completions.Post(this, [&] { ran.push_back(3); });
        throw Error("on purpose");
    });
    completions.Post(*shortLived, [&] { ran.push_back(-1); });
    completions.Post(this, [&] { ran.push_back(2); });

    Poll();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    // The throw is logged as one fault. Setting the count back keeps the fixture's destructor from
    // failing the test for it.
    EXPECT_EQ(std::exchange(faults, 0), 1);
    Poll();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(PlatformRun, AWorkerThreadsResultArrivesOnTheMainThread) {
    std::vector<std::string> results;
    const auto receive = [&, main = std::this_thread::get_id()](const std::string& result) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        results.push_back(result);
    };
    const auto inTime = platform->GetCompletions().Expect<std::string>(this, receive);
    const auto tooLate = platform->GetCompletions().Expect<std::string>(this, receive);
    Poll();
    std::thread(inTime, "in time").join();
    Poll();
    // The platform that tooLate belongs to is gone now. Calling it is still allowed, but its
    // result goes nowhere.
    Start();
    std::thread(tooLate, "too late").join();
    Poll();
    EXPECT_THAT(results, ElementsAre("in time"));
}

TEST_F(PlatformRun, TheFixedWallClockGoesOnFromWhereItIsSet) {
    Clock& clock = platform->GetClock();
    Poll(7);
    clock.SetUtcNow(DateTime::FromDate(2030, 12, 31, 23, 59, 59));
    clock.SetTimeZone(-5h);
    // At 60 frames a second, 120 frames are two seconds: 23:59:59 becomes 00:00:01 of the next
    // year, while five hours behind it is still 19:00:01 on the last day of the old one.
    Poll(120);
    EXPECT_EQ(clock.GetUtcNow().ToString(), "2031-01-01 00:00:01");
    EXPECT_EQ(clock.GetLocalNow().ToString(), "2030-12-31 19:00:01");
}

TEST_F(PlatformRun, OpensOnlyWebLinks) {
    std::vector<std::string> opened;
    platform->GetDevice().onLinkOpened.Add(this, [&](const std::string& link) { opened.push_back(link); });
    // Refused are links with no host, another scheme, a blank or a line break, and one that a
    // program could read as an option. The '?' and '&' of a query pass unchanged.
    for (const char* link : {"", "https://", "file:///etc/passwd", "--help", "https://a.example/ --x", "http://a\nb",
                             "https://a.example/?b=1&c=2"}) {
        platform->GetDevice().OpenLink(link);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/?b=1&c=2"));
}

TEST(Files, AnEmptyOrRelativeDataHomeIsTakenAsUnset) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / fmt::format("fennick-home-{}", getpid());
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    for (const char* dataHome : {"", "relative/place"}) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        EXPECT_EQ(Files::GetUserDataFolder(), home / ".local/share/fennick") << "XDG_DATA_HOME=" << dataHome;
    }
    unsetenv("XDG_DATA_HOME");
    // A HOME that was not set is unset again, not left as an empty text.
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    std::filesystem::remove_all(home);
}

TEST_F(PlatformRun, FilesRoundTripAndAFailedWriteLeavesNothingBehind) {
    // The length is given because the zero byte would otherwise end the text after 'a'.
    const std::string bytes("a\0b\r\n", 5);
    EXPECT_TRUE(Files::Write(folder / "files/deep/one", "a longer first version"));
    // Shorter than what it replaces, so a tail left over from the first version would show.
    EXPECT_TRUE(Files::Write(folder / "files/deep/one", bytes));
    EXPECT_EQ(Files::Read(folder / "files/deep/one"), bytes);
    EXPECT_EQ(Files::Read(folder / "files/missing"), std::nullopt);
    EXPECT_EQ(Files::Read(folder / "files"), std::nullopt);

    // A folder stands where the file should go, so the write fails. The one entry counted below is
    // that folder, with no half-written file beside it.
    EXPECT_FALSE(Files::Write(folder / "files/deep", bytes));
    EXPECT_THAT(log, HasSubstr("Could not write"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "files"), {}), 1);
}

class GameLog : public PlatformFixture {
protected:
    /// Runs the platform as the game does, with no test's destination behind the log, and returns what the
    /// terminal showed meanwhile.
    std::string RunAsTheGame(const std::filesystem::path& dataFolder, const std::function<void()>& during) {
        // Takes the fixture's sink away before the platform is built, so the platform finds no
        // destination behind its own.
        const LogSink fixtures = Log::SetSink({});
        testing::internal::CaptureStderr();
        platform = std::make_unique<Platform>(PlatformOptions{.dataFolder = dataFolder, .windowless = true});
        during();
        // Ends the run while stderr is still captured, so that lines logged as it stops are seen
        // too. The fixture's sink comes back only after that.
        platform.reset();
        std::string shown = testing::internal::GetCapturedStderr();
        Log::SetSink(fixtures);
        return shown;
    }

    std::string ReadLog(const std::string& name) const { return Files::Read(folder / name).value_or(""); }
};

TEST_F(GameLog, TheWholeRunGoesToTheDataFolderAndNoneOfItToTheTerminal) {
    for (const char* run : {"first", "second", "third"}) {
        const std::string shown = RunAsTheGame(folder, [run] {
            Log::Debug("{} run", run);
            Log::Info("CAPACITY: 6");
            Log::Error("baby_bottle touched mommy, tagged 'Human'");
        });
        EXPECT_EQ(shown, "") << run;
    }
    const std::string last = ReadLog(LogFile::kFileName);
    EXPECT_THAT(last, HasSubstr("[debug] third run\n[info] CAPACITY: 6\n[error] baby_bottle touched mommy"));
    EXPECT_THAT(last, Not(HasSubstr("second run")));
    // The run before is kept beside it, and no older one.
    EXPECT_THAT(ReadLog(std::string(LogFile::kFileName) + ".1"), HasSubstr("[debug] second run"));
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(LogFile::kFileName) + ".2")));
    EXPECT_THAT(log, Not(HasSubstr("run")));

    // A test's own destination still hears every line, so that a fault fails it.
    Start();
    Log::Error("heard by the test");
    EXPECT_THAT(log, HasSubstr("heard by the test"));
    EXPECT_THAT(ReadLog(LogFile::kFileName), HasSubstr("[error] heard by the test"));
}

TEST_F(GameLog, ADataFolderThatCannotBeWrittenShowsTheLogOnTheTerminal) {
    ASSERT_TRUE(Files::Write(folder / "plain", "a file where a folder should be"));
    // No folder can be made beneath a plain file, not even by root, so neither the log nor the
    // save can be written there.
    const std::string shown = RunAsTheGame(folder / "plain/data", [] { Log::Info("CAPACITY: 6"); });
    EXPECT_THAT(shown, HasSubstr("The log cannot be written to"));
    EXPECT_THAT(shown, HasSubstr("Cannot write to the save"));
    EXPECT_THAT(shown, HasSubstr("[info] CAPACITY: 6"));
}

}  // namespace
}  // namespace fennick
