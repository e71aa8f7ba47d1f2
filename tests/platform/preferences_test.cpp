/*
 * Puts the saved preferences through restarts, kills, damaged files and disks that refuse writes.
 * FullDisk and ReadOnlyFolder bring on trouble for as long as they live, and KillWhileWriting
 * leaves the file as a killed process leaves it. StoredGold opens the file anew, so it shows what
 * reached the disk rather than what a running store remembers. A result of -1 means that no gold
 * was found, as no test stores that number.
 */
#include "platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>

#include "platform/files.h"
#include "platform/platform_fixture.h"
#include "platform/preference_store.h"

namespace fennick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// While it lives, no file of this process can grow: a full disk, as near as a test can come to one.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    FullDisk() : outerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &outerLimit);
        // Only the soft limit drops to zero. Were the hard one lowered too, a process without
        // privileges could not raise it again.
        const rlimit nothing{0, outerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &outerLimit);
        std::signal(SIGXFSZ, outerHandler);
    }

private:
    void (*outerHandler)(int);
    rlimit outerLimit{};
};

/// While it lives, the folder and its files cannot be written. Root, who could, becomes nobody meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) {
        // Permissions change before the user does, and in the destructor after the user is changed
        // back, because the user nobody may not alter root's files.
        SetPermissions(fs::perms(0555));
        if (wasRoot) std::ignore = seteuid(65534);
    }
    ~ReadOnlyFolder() {
        if (wasRoot) std::ignore = seteuid(0);
        SetPermissions(fs::perms(0755));
    }

private:
    void SetPermissions(fs::perms permissions) const {
        fs::permissions(folder, permissions);
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, permissions);
    }

    fs::path folder;
    // Taken once, before seteuid changes the answer: the destructor must still know whether to go
    // back to root.
    bool wasRoot = geteuid() == 0;
};

class PlatformPreferences : public PlatformFixture {
protected:
    /// Kills a process in the midst of counting "gold" up, and returns the last count that it reported as written.
    int KillWhileWriting(int afterWrites) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        // The child leaves this loop only by its end, so it never runs the rest of the test. It
        // reports a count only once Set has returned.
        if (child == 0) {
            PreferenceStore store(file);
            for (int gold = 1;; ++gold) {
                store.Set("gold", gold);
                if (write(ends[1], &gold, sizeof gold) < 0) _exit(1);
            }
        }
        // The parent's own writing end has to be closed, or read would never meet the end of the
        // pipe once the child is dead.
        close(ends[1]);
        int reported = 0;
        while (read(ends[0], &reported, sizeof reported) > 0) {
            // The child runs on until the signal lands, so reading goes on as well. Asked to stop
            // at 10, it may have reported 14 by then, and 14 is what is returned.
            if (reported == afterWrites) kill(child, SIGKILL);
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
        return reported;
    }

    int StoredGold() const { return PreferenceStore(file).Get("gold", -1); }

    fs::path file = folder / PreferenceStore::kFileName;
};

TEST_F(PlatformPreferences, ValuesKeepTheirTypesAcrossRuns) {
    const std::string text("it's \0 ü", 9);
    Start();
    Preferences::SetText("int", "replaced");
    Preferences::SetInt("int", -2147483647);
    // A whole number stored as a float must stay a float; GetInt below falls back to 7 for it.
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetText("text", text);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");

    // The first pass reads in the run that wrote the values, the second after a new start.
    for (int run = 0; run < 2; ++run, Start()) {
        EXPECT_EQ(Preferences::GetInt("int"), -2147483647);
        EXPECT_EQ(Preferences::GetFloat("whole"), 3);
        EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
        EXPECT_EQ(Preferences::GetText("text"), text);
        EXPECT_EQ(Preferences::GetText("empty", "fallback"), "");
        EXPECT_FALSE(Preferences::Has("gone"));

        EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
        EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
        EXPECT_EQ(Preferences::GetFloat("int", 7), 7);
        EXPECT_EQ(Preferences::GetText("int", "fallback"), "fallback");
    }
    Preferences::DeleteAll();
    Start();
    EXPECT_FALSE(Preferences::Has("int"));
}

TEST_F(PlatformPreferences, AKilledProcessLosesNoFinishedWrite) {
    // The larger counts reach past the point where the log is folded into the file.
    for (const int writes : {1, 40, 990, 1500}) {
        const int reported = KillWhileWriting(writes);
        // The kill may fall between a finished Set and its report, so the file can be one ahead of
        // the last reported count, but never behind it.
        EXPECT_THAT(StoredGold(), testing::AnyOf(reported, reported + 1));
    }
    EXPECT_EQ(log, "");
}

TEST_F(PlatformPreferences, EachDamagedFileIsSetAsideUntouched) {
    // In turn: another text altogether, half a file, 104 bytes overwritten from offset 4096, and
    // one letter changed in a column's name, which leaves the length as it was.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "this is not a database, though it is long enough to be taken for one"; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { std::fill(bytes.begin() + 4096, bytes.begin() + 4200, '\xff'); },
        [](std::string& bytes) { bytes.replace(bytes.find("value)"), 5, "vaxue"); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        // The store closes at the end of this statement, before the file's bytes are read.
        PreferenceStore(file).Set("gold", 5);
        damaged.push_back(*Files::Read(file));
        damage(damaged.back());
        Files::Write(file, damaged.back());

        log.clear();
        // Opening is what sets the damaged file aside. The store then starts afresh without any
        // gold, hence the -1.
        EXPECT_EQ(StoredGold(), -1);
        EXPECT_THAT(log, HasSubstr("damaged"));
    }
    for (size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_TRUE(Files::Read(fmt::format("{}.damaged-{}", file.string(), index + 1)) == damaged[index]) << index;
    }
}

TEST_F(PlatformPreferences, ASaveOfAnotherShapeIsSetAsideUntouchedAndAFreshOneTakesItsPlace) {
    const std::pair<const char*, const char*> shapes[] = {
        {"an extra column",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, extra) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('gold', 5, 1)"},
        {"a missing column",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY) WITHOUT ROWID; INSERT INTO preferences VALUES ('gold')"},
        {"other names",
         "CREATE TABLE preferences (name TEXT PRIMARY KEY, amount) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('gold', 5)"},
        // Such a column would turn the text "12" into a number.
        {"a typed value",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('gold', 5)"},
        // Such a table would keep every old value beside the new one.
        {"no primary key", "CREATE TABLE preferences (key TEXT, value); INSERT INTO preferences VALUES ('gold', 5)"},
        {"a view",
         "CREATE TABLE kept (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO kept VALUES ('gold', 5);"
         "CREATE VIEW preferences AS SELECT key, value FROM kept"},
        {"a trigger that refuses writes",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "INSERT INTO preferences VALUES ('gold', 5);"
         "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"},
    };
    int number = 0;
    for (const auto& [shape, sql] : shapes) {
        SCOPED_TRACE(shape);
        // What the round before left beside the file belongs to another database and must not be
        // taken up with this one.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        sqlite3* made = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &made), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(made, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(made);
        const std::string bytes = Files::Read(file).value();

        log.clear();
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.Get("gold", -1), -1);
            store.Set("gold", 6);
            store.Set("digits", std::string("12"));
        }
        EXPECT_THAT(log, HasSubstr("damaged"));
        const PreferenceStore later(file);
        EXPECT_EQ(later.Get("gold", -1), 6);
        EXPECT_EQ(later.Get("digits", std::string()), "12");
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        EXPECT_TRUE(Files::Read(aside) == bytes);
        // The file set aside stands alone, with no log of writes beside it.
        EXPECT_FALSE(fs::exists(aside + "-wal"));
    }
}

TEST_F(PlatformPreferences, WritesThatAFullDiskRefusedGoWithTheNextOne) {
    Start();
    Preferences::SetInt("gold", 5);
    {
        const FullDisk full;
        Preferences::SetInt("gold", 6);
    }
    EXPECT_THAT(log, HasSubstr("Cannot write"));
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    EXPECT_EQ(StoredGold(), 5);
    // Only "keys" is set here, but the refused 6 is written along with it; until now the file held
    // 5.
    Preferences::SetInt("keys", 1);
    EXPECT_EQ(StoredGold(), 6);
}

template <class Trouble, class... Arguments>
void ExpectPlayGoesOn(const fs::path& file, int gold, const Arguments&... arguments) {
    int before = 0, after = 0;
    {
        // The trouble is made first and so goes last: the store opens, writes and closes within
        // it.
        const Trouble trouble(arguments...);
        PreferenceStore store(file);
        before = store.Get("gold", -1);
        store.Set("gold", -7);
        after = store.Get("gold", -1);
    }
    EXPECT_THAT(before, testing::AnyOf(gold, gold + 1));
    EXPECT_EQ(after, -7);
    // The -7 lived only in the store's memory, and the old save is as it was.
    EXPECT_EQ(PreferenceStore(file).Get("gold", -1), before);
}

TEST_F(PlatformPreferences, StartingOnAFullOrReadOnlyDiskReadsTheOldSaveAndLeavesItWhole) {
    PreferenceStore(file).Set("gold", 5);
    ExpectPlayGoesOn<FullDisk>(file, 5);
    ExpectPlayGoesOn<ReadOnlyFolder>(file, 5, folder);

    // Now with the latest writes still in the log.
    ExpectPlayGoesOn<FullDisk>(file, KillWhileWriting(10));
    // The argument is worked out before the call, so a new process has counted up from 1 and been
    // killed before the folder is closed to writes.
    ExpectPlayGoesOn<ReadOnlyFolder>(file, KillWhileWriting(20), folder);
    EXPECT_THAT(log, HasSubstr("Cannot write"));
    // A disk that refuses writes must not be taken for damage, or a good save would be set aside.
    EXPECT_THAT(log, Not(HasSubstr("damaged")));
}

}  // namespace
}  // namespace fennick
